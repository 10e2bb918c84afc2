// Both address lists as tables.

var list = M.createOutputLayout("main");
list.createText("f1", "black", tr("Firmenliste"));
var lists = [[document.modelCompany2(), tr("Firmen und Gewerke")], [document.modelCompany1(), tr("Personen")]];
for (var i = 0; i < lists.length; ++i) {
    var rows = rowsOf(lists[i][0], ["company", "firstname", "lastname", "type", "street", "plz", "city", "telephone",
                                    "email"]);
    addTable(list, lists[i][1], [30, 20, 30, 20], [tr("Name"), tr("Typ"), tr("Anschrift"), tr("Telefon / E-Mail")],
             rows.map(function (r) {
                 var name = str(r.company) !== "" ? str(r.company) : (str(r.firstname) + " " + str(r.lastname));
                 return [name, r.type, str(r.street) + "\n" + str(r.plz) + " " + str(r.city),
                         str(r.telephone) + "\n" + str(r.email)];
             }));
}
