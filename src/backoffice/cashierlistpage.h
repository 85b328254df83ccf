#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtocashier.h"

namespace Ui {
class CashierListPage;
}
class CashierListModel;
class IRepository;

// The cashier list (content page 202, reached from "Kasiyer" with a manager's approval):
// adds cashiers, renames them, gives a new PIN, changes the role and deactivates. Every
// refused change says why and stores nothing; stored changes reach the CashierSession.
class CashierListPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit CashierListPage(IRepository *repository, QWidget *parent = nullptr);
    ~CashierListPage() override;

    CashierListModel *model() const { return m_model; }
    QString message() const;
    // Starts a new cashier in the form.
    void startNew();
    // Puts the cashier of that row into the form.
    void edit(int row);
    void setForm(const QString &name, const QString &pin, RDtoCashier::Role role, bool active);
    // "Kaydet": true when stored.
    bool save();

private:
    void reload(qint32 selectId);
    void showMessage(const QString &text);

    Ui::CashierListPage *ui;
    IRepository *m_repository;
    CashierListModel *m_model;
    qint32 m_editedId = 0;
};
