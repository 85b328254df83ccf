#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtocashmovement.h"

namespace Ui {
class CashMovementPage;
}
class IRepository;

// "Kasa Giriş" (content page 100) and "Kasa Çıkış" (101): an amount and a reason, typed on
// the on-screen keyboard. Saving stores the movement with the cashier and the time, then
// prints its slip and opens the drawer, and closes the page. A withdrawal needs a manager,
// and one above the cash the drawer should hold asks for a manager again and says so.
class CashMovementPage : public VxContentPage
{
    Q_OBJECT
public:
    CashMovementPage(RDtoCashMovement::Kind kind, IRepository *repository, QWidget *parent = nullptr);
    ~CashMovementPage() override;

    QString message() const;
    // The cash the drawer should hold, as shown (0 when the back end keeps none).
    qint64 expectedCash() const { return m_expected; }

    void setAmountText(const QString &text);
    void setReasonText(const QString &text);
    // "Kaydet": checks, asks for approval where needed, stores, prints; true when stored.
    bool save();

signals:
    // Stored (before the slip prints).
    void movementRecorded(const RDtoCashMovement &movement);

private:
    void refresh();
    void showMessage(const QString &text);

    Ui::CashMovementPage *ui;
    RDtoCashMovement::Kind m_kind;
    IRepository *m_repository;
    qint64 m_expected = 0;
    bool m_busy = false;
};
