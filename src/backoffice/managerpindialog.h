#pragma once

#include "component/basedialog.h"
#include "repository/rdtocashier.h"

namespace Ui {
class ManagerPinDialog;
}
class IRepository;
class PinPad;

// Asks for a manager's ("Yönetici") PIN before something only a manager may do, saying why.
// Accepted once an active manager's PIN was entered (manager() tells who); the till's lock-out
// applies. Rejected by "Vazgeç" or the cancel key.
class ManagerPinDialog : public BaseDialog
{
    Q_OBJECT
public:
    ManagerPinDialog(IRepository *repository, const QString &reason, QWidget *parent = nullptr);
    ~ManagerPinDialog() override;

    const RDtoCashier &manager() const { return m_manager; }
    PinPad *pinPad() const;

private:
    void check(const QString &pin);

    Ui::ManagerPinDialog *ui;
    IRepository *m_repository;
    RDtoCashier m_manager;
};
