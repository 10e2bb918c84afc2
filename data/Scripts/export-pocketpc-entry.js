handheldNotSupported(tr("Der Export eines Bauberichtes für einen Pocket PC"));
