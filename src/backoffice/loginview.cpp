/*
 * Covers its parent with a PIN pad whose pinEntered goes to check. check asks CashierStore, using
 * the session's till-wide PinGuard, and either shows the error and any lock-out on the pad, or
 * logs the cashier into CashierSession and emits loggedIn. An event filter on the parent keeps the
 * view the size of the window.
 */
#include "backoffice/loginview.h"
#include "ui_loginview.h"

#include "backoffice/cashiersession.h"
#include "backoffice/cashierstore.h"
#include "backoffice/pinpad.h"

#include <QEvent>

LoginView::LoginView(IRepository *repository, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::LoginView)
    , m_repository(repository)
{
    ui->setupUi(this);
    ui->pinPad->setTitle(tr("Kasiyer Girişi"));
    ui->pinPad->setReason(tr("PIN'inizi girin"));
    connect(ui->pinPad, &PinPad::pinEntered, this, &LoginView::check);
    const PinGuard &guard = CashierSession::instance()->pinGuard();
    // A lock-out left by earlier tries, even on another pad, carries over into this one.
    if (guard.isLocked())
        ui->pinPad->lockFor(guard.secondsLeft());
    // Watching the parent's resize events keeps the cover over the whole window; without a parent
    // nothing is fitted.
    if (parent) {
        parent->installEventFilter(this);
        fitParent();
    }
    raise();
    ui->pinPad->setFocus();
}

LoginView::~LoginView()
{
    delete ui;
}

PinPad *LoginView::pinPad() const
{
    return ui->pinPad;
}

bool LoginView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitParent();
    return QWidget::eventFilter(watched, event);
}

void LoginView::fitParent()
{
    setGeometry(parentWidget()->rect());
    raise();
}

void LoginView::check(const QString &pin)
{
    CashierSession *session = CashierSession::instance();
    RDtoCashier cashier;
    // A CashierStore is built for each check from the repository; the guard it gets is the
    // session's shared one, so failures count across every pad.
    const RDtoResult result = CashierStore(m_repository).check(pin, session->pinGuard(), &cashier);
    if (!result.isSuccess()) {
        ui->pinPad->setMessage(result.message);
        // Only ErrorLocked locks the pad; other failures show their message and leave the pad open
        // for another try.
        if (result.code == CashierStore::ErrorLocked)
            ui->pinPad->lockFor(session->pinGuard().secondsLeft());
        return;
    }
    ui->pinPad->setMessage(QString());
    session->logIn(cashier);
    emit loggedIn();
}
