/*
 * A modal message box and yes/no question. The constructor installs the dialog as an event filter
 * on both buttons, and eventFilter turns the keyboard device's cancel and enter keys into reject
 * and accept. The static showMessage and ask each build a dialog, run exec, delete it and hand
 * back the answer.
 */
#include "component/dlgquestion.h"
#include "ui_dlgquestion.h"

#include "device/deviceregistry.h"
#include "device/ikeyboarddevice.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

DlgQuestion::DlgQuestion(QWidget *parent, bool isConfirm) : BaseDialog(parent, false), ui(new Ui::DlgQuestion)
{
    ui->setupUi(this);
    // Key presses sent to either button go through eventFilter below, so the device's cancel and
    // enter keys answer the dialog.
    ui->btCancel->installEventFilter(this);
    ui->btOk->installEventFilter(this);
    ui->lbKeyGuide->hide();
    // With m_mode at 0, eventFilter maps the cancel and enter keys.
    m_mode = 0;
    if (isConfirm)
        setAccessibleName(QStringLiteral("confirm"));
}

DlgQuestion::~DlgQuestion() { delete ui; }

void DlgQuestion::onLoad() { raise(); }

void DlgQuestion::on_btCancel_clicked() { reject(); }

void DlgQuestion::on_btOk_clicked() { accept(); }

void DlgQuestion::on_DlgQuestion_finished(int /*result*/) {}

void DlgQuestion::setKeyGuide(const QString &text)
{
    ui->lbKeyGuide->setText(text);
    // An empty text hides the guide line instead of leaving a blank row.
    ui->lbKeyGuide->setVisible(!text.isEmpty());
}

void DlgQuestion::setMessage(const QString &text) { ui->lbMessage->setText(text); }

QString DlgQuestion::message() const { return ui->lbMessage->text(); }

// Every key press on a watched button is consumed, whether or not it maps to cancel or enter, so
// other keys never reach the buttons; with no keyboard device a key press does nothing.
bool DlgQuestion::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return BaseDialog::eventFilter(watched, event);
    if (m_mode == 0) {
        auto *key = static_cast<QKeyEvent *>(event);
        IKeyboardDevice *keyboard = DeviceRegistry::keyboard();
        if (keyboard && keyboard->isCancelKey(key))
            reject();
        else if (keyboard && keyboard->isEnterKey(key))
            accept();
    }
    return true;
}

void DlgQuestion::showMessage(QWidget *parent, const QString &title, const QString &text)
{
    // Guarded: the parent may go away while the dialog runs, taking the dialog with it.
    QPointer<DlgQuestion> dialog = new DlgQuestion(parent, false);
    dialog->setWindowTitle(title);
    dialog->setMessage(text);
    // With Cancel hidden, only OK is left, so the box tells rather than asks.
    dialog->ui->btCancel->hide();
    dialog->exec();
    // When the parent has already destroyed the dialog, the pointer is null and the delete does
    // nothing.
    delete dialog.data();
    QCoreApplication::processEvents();
}

bool DlgQuestion::ask(QWidget *parent, const QString &text, bool withKeyGuide)
{
    QPointer<DlgQuestion> dialog = new DlgQuestion(parent, true);
    if (withKeyGuide)
        dialog->setKeyGuide(tr("[İptal] tuşu Vazgeç, [Enter] tuşu Tamam"));
    else
        dialog->setKeyGuide(QString());
    dialog->setMessage(text);
    const int result = dialog->exec();
    // A dialog destroyed with its parent during exec counts as declined, whatever exec returned.
    const bool accepted = dialog && result == QDialog::Accepted;
    delete dialog.data();
    return accepted;
}
