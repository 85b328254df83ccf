/*
 * Drives the real main window as a cashier would: the constructor shows it at a fixed size and
 * runs the event loop until it reports ready, and the other methods find named widgets and send
 * mouse clicks through QTest. Clicks land at points taken from each view's visualRect, so the
 * views must be laid out and shown; waits use qWait, so the window keeps handling events
 * meanwhile.
 */
#include "support/salewindow.h"

#include "main/salescreen.h"
#include "main/vxmainwindow.h"
#include "main/vxnavcategorylistmodel.h"
#include "main/vxnavcategorylistview.h"
#include "main/vxnavproductlistview.h"
#include "main/vxproductnavigator.h"
#include "main/vxsaleditemlistview.h"
#include "sale/entrydialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

SaleWindow::SaleWindow()
    : m_window(new VxMainWindow)
{
    m_window->resize(1600, 1000);
    m_window->show();
    QElapsedTimer timer;
    timer.start();
    // Waits up to 20 s in 10 ms steps; a window that is still not ready leaves m_ready false for
    // the test to check.
    while (!m_window->isReady() && timer.elapsed() < 20000)
        QTest::qWait(10);
    m_ready = m_window->isReady();
}

SaleWindow::~SaleWindow() = default;

SaleScreen *SaleWindow::screen() const
{
    return m_window->saleScreen();
}

Sale *SaleWindow::sale() const
{
    return screen() ? screen()->sale() : nullptr;
}

QString SaleWindow::text(const char *labelName) const
{
    return child<QLabel>(labelName)->text();
}

bool SaleWindow::click(QWidget *widget)
{
    // The warning names the widget (or "null") and shows which of the two conditions failed.
    if (!widget || !widget->isVisible() || !widget->isEnabled()) {
        qWarning("cannot click %s: visible %d enabled %d", widget ? qPrintable(widget->objectName()) : "null",
                 widget && widget->isVisible(), widget && widget->isEnabled());
        return false;
    }
    QTest::mouseClick(widget, Qt::LeftButton);
    return true;
}

bool SaleWindow::tap(const QString &category, const QString &product)
{
    auto *navigator = child<VxProductNavigator>("productNavigator");
    VxNavCategoryListView *categories = navigator->categoryView();
    auto *model = static_cast<VxNavCategoryListModel *>(categories->model());
    // Every matching category row that is not yet selected is clicked, and an already selected one
    // is not clicked again; a missing model ends the loop at once.
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->record(row)->name != category)
            continue;
        const QModelIndex index = model->index(row);
        if (!categories->selectionModel()->isSelected(index))
            QTest::mouseClick(categories->viewport(), Qt::LeftButton, {}, categories->visualRect(index).center());
    }
    VxNavProductListView *products = navigator->productView();
    // Products are looked up after the category click; the first tile with that name is scrolled
    // into view so its visualRect lies inside the viewport, then clicked.
    for (int row = 0; products->model() && row < products->model()->rowCount(); ++row) {
        if (products->product(row)->name != product)
            continue;
        const QModelIndex index = products->model()->index(row, 0);
        products->scrollTo(index);
        QTest::mouseClick(products->viewport(), Qt::LeftButton, {}, products->visualRect(index).center());
        return true;
    }
    qWarning("no tile %s in %s", qPrintable(product), qPrintable(category));
    return false;
}

void SaleWindow::selectLine(int row)
{
    auto *list = child<VxSaledItemListView>("listSaledItems");
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // Clicks a quarter of the way across at the row's centre height; e.g. a list 800 wide is
    // clicked at x 200.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(list->width() / 4, rect.center().y()));
}

EntryDialog *SaleWindow::entryDialog(int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    EntryDialog *dialog = nullptr;
    // Polls every 20 ms until a visible EntryDialog exists under the window or the timeout passes.
    while (!((dialog = m_window->findChild<EntryDialog *>()) && dialog->isVisible()) && timer.elapsed() < timeoutMs)
        QTest::qWait(20);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void SaleWindow::enter(EntryDialog *dialog, const QString &text)
{
    // Clearing first replaces any value the dialog already shows.
    dialog->valueField()->clear();
    dialog->valueField()->insert(text);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btOk")), Qt::LeftButton);
}
