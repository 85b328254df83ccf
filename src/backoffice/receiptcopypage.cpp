/*
 * Runs the receipt copy page. The constructor loads the till's business days once and shows index
 * 0. Each day change loads that day's finished sales into ReceiptListModel, which the list view
 * sees through the ReceiptSearch filter. Choosing a row builds the copy lines with ReportBuilder
 * at the printer's width and shows them as plain text. printCopy logs the copy in the repository
 * and only then hands the same lines to PrintRun. m_dayIndex, m_chosenId and m_copy carry state
 * between these steps, and showDay clears the last two before it reloads.
 */
#include "backoffice/receiptcopypage.h"
#include "ui_receiptcopypage.h"

#include "backoffice/cashiersession.h"
#include "backoffice/printrun.h"
#include "backoffice/receiptlistmodel.h"
#include "backoffice/reportbuilder.h"
#include "backoffice/tillsettings.h"
#include "component/vxtouchkeyboard.h"
#include "logging/log.h"
#include "repository/irepository.h"
#include "util/format.h"

#include <QFontDatabase>

#include <memory>

namespace {
// How far back the page goes.
const int DaysShown = 366;
} // namespace

ReceiptCopyPage::ReceiptCopyPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::ReceiptCopyPage)
    , m_repository(repository)
    , m_model(new ReceiptListModel(this))
    , m_search(new ReceiptSearch(this))
{
    ui->setupUi(this);
    // The view shows the proxy, so every row number the page uses (choose, receiptNumbers,
    // receiptCount) is a filtered row, not a row of m_model.
    m_search->setSourceModel(m_model);
    ui->lvReceipts->setModel(m_search);
    // A fixed font lets the copy's columns, padded to lineWidth characters, line up in the preview
    // as they do on paper.
    ui->tePreview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The view creates its selection model in setModel, so this connect has to come after the view
    // gets its model.
    connect(ui->lvReceipts->selectionModel(), &QItemSelectionModel::currentChanged, this, &ReceiptCopyPage::showChosen);
    connect(ui->leSearch, &QLineEdit::textChanged, this, &ReceiptCopyPage::search);
    connect(ui->btEarlier, &QPushButton::clicked, this, &ReceiptCopyPage::showEarlierDay);
    connect(ui->btLater, &QPushButton::clicked, this, &ReceiptCopyPage::showLaterDay);
    connect(ui->btPrint, &QPushButton::clicked, this, &ReceiptCopyPage::printCopy);
    connect(ui->btClose, &QPushButton::clicked, this, [this] { emit closeRequested(this); });

    // showDay(0) shows index 0 first, and showEarlierDay moves to higher indexes.
    const RDtoResult result = m_repository->businessDays(TillSettings::load().tillNumber, DaysShown, &m_days);
    if (!result.isSuccess()) {
        showMessage(result.message);
        // On failure m_days stays empty and m_dayIndex stays -1. The return also skips attaching
        // the keyboard, so the page shows only the message.
        for (QWidget *w : {static_cast<QWidget *>(ui->btEarlier), static_cast<QWidget *>(ui->btLater),
                           static_cast<QWidget *>(ui->leSearch), static_cast<QWidget *>(ui->btPrint)})
            w->setEnabled(false);
        return;
    }
    showDay(0);
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

ReceiptCopyPage::~ReceiptCopyPage()
{
    // Detached while ui's widgets, including keyboardHost, still exist.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QString ReceiptCopyPage::message() const
{
    return ui->lbMessage->text();
}

QString ReceiptCopyPage::dayText() const
{
    return ui->lbDay->text();
}

int ReceiptCopyPage::receiptCount() const
{
    return m_search->rowCount();
}

QList<int> ReceiptCopyPage::receiptNumbers() const
{
    QList<int> numbers;
    // Reads through the proxy, so the numbers follow the search and the order of the view.
    for (int row = 0; row < m_search->rowCount(); ++row)
        numbers << m_search->index(row, 0).data(ReceiptListModel::ReceiptNumberRole).toInt();
    return numbers;
}

void ReceiptCopyPage::showMessage(const QString &text)
{
    ui->lbMessage->setText(text);
}

void ReceiptCopyPage::search(const QString &text)
{
    // A call from code puts the text into the field, and textChanged then re-enters with equal
    // text and applies the filter once. When the field already holds the text, the filter is
    // applied directly.
    if (ui->leSearch->text() != text)
        ui->leSearch->setText(text); // comes back here through textChanged
    else
        m_search->setSearch(text);
}

bool ReceiptCopyPage::showEarlierDay()
{
    // For example, with 3 days at index 2, 3 >= 3 gives false. With no days loaded, index -1 gives
    // 0 >= 0, which is also false.
    if (m_dayIndex + 1 >= m_days.size())
        return false;
    showDay(m_dayIndex + 1);
    return true;
}

bool ReceiptCopyPage::showLaterDay()
{
    // This also returns false at -1, when no day was loaded.
    if (m_dayIndex <= 0)
        return false;
    showDay(m_dayIndex - 1);
    return true;
}

void ReceiptCopyPage::showDay(int index)
{
    m_dayIndex = index;
    // Nothing can be printed until a receipt of the new day is chosen.
    m_chosenId = 0;
    m_copy.clear();
    ui->tePreview->clear();
    // Clearing the message first lets the "no receipts" note at the end appear only when loading
    // gave no error.
    showMessage(QString());
    // The raw pointers filled in by the repository go to the model, which takes ownership of them
    // in setSales.
    QList<RDtoSale *> sales;
    // When there are no days (showDay(0) with m_days empty), the day label says so and the model
    // is emptied.
    if (index >= 0 && index < m_days.size()) {
        const RDtoBusinessDay &day = m_days.at(index);
        const QString opened = Format::isoToDisplay(day.openedAt).left(16);
        // An open day shows only when it started; a closed day shows start and end.
        ui->lbDay->setText(day.isOpen() ? tr("Bugün: %1'den beri").arg(opened)
                                        : tr("%1 – %2").arg(opened, Format::isoToDisplay(day.closedAt).left(16)));
        const RDtoResult result = m_repository->finishedSales(day.id, &sales);
        if (!result.isSuccess())
            showMessage(result.message);
    } else {
        ui->lbDay->setText(tr("Henüz satış yok"));
    }
    m_model->setSales(sales);
    // These mirror the bounds checks of showEarlierDay and showLaterDay.
    ui->btEarlier->setEnabled(index + 1 < m_days.size());
    ui->btLater->setEnabled(index > 0);
    if (m_model->rowCount() == 0 && message().isEmpty())
        showMessage(tr("Bu günde fiş yok."));
}

void ReceiptCopyPage::choose(int row)
{
    // An out-of-range row gives an invalid index. Changing the current index reaches showChosen
    // through currentChanged.
    ui->lvReceipts->setCurrentIndex(m_search->index(row, 0));
}

void ReceiptCopyPage::showChosen()
{
    const QModelIndex index = ui->lvReceipts->currentIndex();
    // The id is read through the proxy index, which maps to the source row.
    m_chosenId = index.isValid() ? index.data(ReceiptListModel::DocumentIdRole).toInt() : 0;
    m_copy.clear();
    if (m_chosenId > 0) {
        // document() hands over the sale and the unique_ptr deletes it once the copy is built. A
        // null result leaves m_copy empty and the preview blank.
        std::unique_ptr<RDtoSale> sale(m_repository->document(m_chosenId));
        if (sale)
            m_copy = ReportBuilder::receiptCopy(*sale, TillSettings::load().receiptTexts, PrintRun::lineWidth());
    }
    // plainText drops the markup lines and draws rules with dashes, so the preview matches the
    // printed text.
    ui->tePreview->setPlainText(ReportBuilder::plainText(m_copy, PrintRun::lineWidth()));
}

QString ReceiptCopyPage::preview() const
{
    return ui->tePreview->toPlainText();
}

bool ReceiptCopyPage::printCopy()
{
    if (m_chosenId == 0 || m_copy.isEmpty()) {
        showMessage(tr("Önce bir fiş seçin."));
        return false;
    }
    const TillSettings till = TillSettings::load();
    CashierSession *session = CashierSession::instance();
    // Logged before it prints: every copy that may have reached paper is counted.
    const RDtoResult result = m_repository->logReceiptCopy(m_chosenId, till.tillNumber, session->current().id,
                                                           session->name(till.cashierName));
    if (!result.isSuccess()) {
        showMessage(result.message);
        return false;
    }
    VX_INFO << "Receipt copy of document" << m_chosenId;
    showMessage(tr("Kopya yazdırılıyor."));
    // The button stays off until finished(), so a second copy cannot be logged while this one is
    // printing.
    ui->btPrint->setEnabled(false);
    // PrintRun deletes itself after finished(). false means the cash drawer is not opened for a
    // copy.
    PrintRun *run = PrintRun::start(this, m_copy, false);
    connect(run, &PrintRun::finished, this, [this](bool printed) {
        ui->btPrint->setEnabled(true);
        showMessage(printed ? tr("Kopya yazdırıldı.") : tr("Kopya yazdırılamadı."));
    });
    return true;
}
