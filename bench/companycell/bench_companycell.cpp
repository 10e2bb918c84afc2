// Opening the company cell of a workforce row in a diary of many firms, as the user does again
// and again while filling in a report, against the natural lower bound: the same entries shown
// in a plain list window of one screenful. Each opening creates the cell's editor, fills it from
// the diary's list of companies and shows its pick list; the first opening also makes that list
// and measures its widest entry once. Prints each opening and, last, the ratio of the medians
// of the later openings and of the bound.
//
//   bench_companycell [firms (100000)] [openings (6)]

#include "benchkit.h"
#include "cmfcompanycombobox.h"
#include "hnxdocument.h"
#include "hnxsqltablemodel.h"
#include "hnxtableview.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QSqlQuery>

#include <cstdio>

int main(int argc, char *argv[])
{
    BenchKit::usePrivateHome();
    QApplication app(argc, argv);
    BenchKit::nameApplication();
    const int firms = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const int openings = argc > 2 ? qMax(2, QString::fromLocal8Bit(argv[2]).toInt()) : 6;
    if (firms < 1) {
        std::fprintf(stderr, "usage: bench_companycell [firms >= 1] [openings >= 2]\n");
        return 2;
    }
    HNXDocument document;
    if (!document.create()) {
        std::fprintf(stderr, "bench_companycell: no diary could be made\n");
        return 1;
    }
    QSqlQuery query(HNXDocument::database());
    query.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO company (id, category, type, firstname, lastname, company, street, plz, city, telephone, "
        "telefax, mobile, email, pos) SELECT 1000 + i, 2, 'Gewerk ' || (i % 40), '', 'Name ' || i, "
        "'Firma ' || i || CASE i % 7 WHEN 0 THEN ' Hoch- und Tiefbau GmbH & Co. KG' ELSE ' GmbH' END, "
        "'Straße ' || i, '12345', 'Musterstadt', '', '', '', '', 100 + i FROM n"));
    query.addBindValue(firms);
    if (!BenchKit::exec(query))
        return 1;
    query.exec(QStringLiteral("SELECT id FROM entry ORDER BY id LIMIT 1"));
    const int report = query.next() ? query.value(0).toInt() : 0;
    query.prepare(QStringLiteral("INSERT INTO entry_workforce (id, entry_id, company_id, comment, person_count, "
                                 "person_type, man_hours, pos) VALUES (1, ?, 1005, '', 3, 'Facharbeiter', 8, 1)"));
    query.addBindValue(report);
    if (!BenchKit::exec(query))
        return 1;
    document.modelCompany2()->select();
    HNXSqlTableModel *model = document.modelEntryWorkforce(report);
    HNXTableView view;
    view.setModel(model);
    view.resize(700, 300);
    view.show();
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();
    const QModelIndex cell = view.model()->index(0, model->fieldIndex(QStringLiteral("company_id")));

    QList<double> times;
    QListView bound;
    bound.setUniformItemSizes(true);
    bound.setWindowFlags(Qt::Popup);
    bound.resize(400, 300);
    QList<double> boundTimes;
    for (int opening = 1; opening <= openings; ++opening) {
        QElapsedTimer timer;
        timer.start();
        view.setCurrentIndex(cell);
        if (!view.indexWidget(cell))
            view.edit(cell);
        auto *box = qobject_cast<CMfCompanyComboBox *>(view.indexWidget(cell));
        if (box && !box->view()->isVisible())
            box->showPopup();
        QApplication::processEvents();
        times << timer.nsecsElapsed() / 1e6;
        if (!box || box->count() != firms + 1 || !box->view()->isVisible() || box->currentData().toInt() != 1005) {
            BenchKit::fail(QStringLiteral("the cell's list did not open with every firm"));
            break;
        }
        // The bound: the same entries in a plain list of one screenful, opened as a window.
        if (opening == 1)
            bound.setModel(box->model());
        box->hidePopup();
        emit view.itemDelegate()->closeEditor(box, QAbstractItemDelegate::RevertModelCache);
        QApplication::processEvents();

        timer.restart();
        bound.setCurrentIndex(bound.model()->index(5, 0));
        bound.scrollTo(bound.currentIndex());
        bound.show();
        QApplication::processEvents();
        boundTimes << timer.nsecsElapsed() / 1e6;
        bound.hide();
        QApplication::processEvents();
        std::printf("opening %d: %.1f ms; plain list: %.1f ms\n", opening, times.last(), boundTimes.last());
    }
    if (BenchKit::failed())
        return BenchKit::exitCode();
    const double first = times.takeFirst();
    boundTimes.takeFirst();
    const double later = BenchKit::median(times);
    const double plain = BenchKit::median(boundTimes);
    std::printf("firms: %d\n", firms);
    std::printf("first opening (the list made and measured): %.1f ms\n", first);
    std::printf("later openings: %.1f ms (median of %d); plain list: %.1f ms\n", later, int(times.size()), plain);
    std::printf("ratio later opening / plain list: %.2f\n", later / qMax(0.1, plain));
    return BenchKit::exitCode();
}
