#pragma once

#include "component/vxcontentpage.h"

#include <QStringList>

namespace Ui {
class CashierPage;
}
class IRepository;

// "Kasiyer" (content page 200): who is logged in, their X report (or the whole till's), which
// can be printed, and logging out. Managers go on from here to the cashier list (page 202).
class CashierPage : public VxContentPage
{
    Q_OBJECT
public:
    enum { CashierListId = 202 };

    explicit CashierPage(IRepository *repository, QWidget *parent = nullptr);
    ~CashierPage() override;

    QString cashierText() const;
    QString message() const;
    // The X report on screen, and its printer lines.
    QString preview() const;
    const QStringList &reportLines() const { return m_lines; }
    // Shows the whole till's X instead of the cashier's (or back).
    void showTill(bool till);
    bool printReport();
    // Logs the cashier out and closes the page.
    void logOut();
    // Asks for a manager, then for the cashier list.
    void openCashierList();

private:
    void refresh();

    Ui::CashierPage *ui;
    IRepository *m_repository;
    QStringList m_lines;
};
