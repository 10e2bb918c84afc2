handheldNotSupported(tr("Der Export der Firmenliste für einen Pocket PC"));
