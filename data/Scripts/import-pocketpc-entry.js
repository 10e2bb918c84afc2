handheldNotSupported(tr("Der Import eines Bauberichtes aus einem Pocket PC"));
