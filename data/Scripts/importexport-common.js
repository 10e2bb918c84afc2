// Shared part of the handheld exchange. This system has no Pocket PC connection (ActiveSync),
// so every exchange says so plainly and changes nothing.

function handheldNotSupported(what) {
    gui.api.information(tr("Pocket PC"),
                        tr("%1 ist auf diesem System nicht möglich: Der Austausch mit einem Pocket PC wird nicht unterstützt.")
                            .replace("%1", what),
                        gui.flags.Ok);
}
