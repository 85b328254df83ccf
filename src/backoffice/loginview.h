#pragma once

#include <QWidget>

namespace Ui {
class LoginView;
}
class IRepository;
class PinPad;

// The PIN pad the till starts at when cashiers are defined. It covers the whole window it is
// put in, so nothing else can be touched until a cashier has logged in; then it logs them into
// the CashierSession and emits loggedIn.
class LoginView : public QWidget
{
    Q_OBJECT
public:
    explicit LoginView(IRepository *repository, QWidget *parent = nullptr);
    ~LoginView() override;

    PinPad *pinPad() const;

signals:
    void loggedIn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check(const QString &pin);
    void fitParent();

    Ui::LoginView *ui;
    IRepository *m_repository;
};
