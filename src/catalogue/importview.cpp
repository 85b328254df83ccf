/*
 * Shows one ProductImport on screen. open() has it read and check a file, then fills the file
 * label, the summary counts, the error list and the preview. run(), bound to the Import button,
 * passes the skip-bad-rows choice on and emits imported on success. The same repository pointer is
 * used to check the file and to store it.
 */
#include "catalogue/importview.h"

#include "ui_importview.h"

#include "catalogue/productcsv.h"
#include "catalogue/productrules.h"

#include <QFileInfo>
#include <QHeaderView>

ImportView::ImportView(IRepository *repository, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ImportView)
    , m_repository(repository)
{
    ui->setupUi(this);
    // The first column is the file line, and the rest follow ProductCsv's column order. That gives
    // ten columns, matching the ten cells showPreview builds for each row.
    QStringList headers{tr("Satır")};
    headers += ProductCsv::headerNames();
    ui->tablePreview->setColumnCount(headers.size());
    ui->tablePreview->setHorizontalHeaderLabels(headers);
    ui->tablePreview->verticalHeader()->hide();
    connect(ui->btImport, &QPushButton::clicked, this, &ImportView::run);
    connect(ui->btCancel, &QPushButton::clicked, this, &ImportView::cancelled);
}

ImportView::~ImportView()
{
    delete ui;
}

QString ImportView::errorText() const
{
    return ui->lbError->text();
}

bool ImportView::open(const QString &path)
{
    ui->lbError->clear();
    ui->listErrors->clear();
    ui->tablePreview->setRowCount(0);
    ui->lbFile->setText(QFileInfo(path).fileName());
    const bool readable = m_import.prepare(path, m_repository);
    ui->btImport->setEnabled(readable);
    ui->chSkipBadRows->setEnabled(readable);
    // On an unreadable file, the Import button and the checkbox both stay disabled, so run()
    // cannot be started from the view.
    if (!readable) {
        ui->lbSummary->clear();
        ui->lbError->setText(m_import.fileError());
        return false;
    }
    ui->lbFile->setText(tr("%1 (%2, ayırıcı \"%3\")")
                            .arg(QFileInfo(path).fileName(), m_import.encodingName(), QString(m_import.separator())));
    ui->lbSummary->setText(tr("%1 satır: %2 geçerli, %3 hatalı.")
                               .arg(m_import.rows().size())
                               .arg(m_import.validCount())
                               .arg(m_import.invalidCount()));
    ui->listErrors->addItems(m_import.errors());
    // Every newly opened file starts with skipping off, so any bad row blocks the import until the
    // user ticks the box.
    ui->chSkipBadRows->setChecked(false);
    showPreview();
    return true;
}

void ImportView::showPreview()
{
    // Only the first PreviewRows rows are shown: a file with 35 rows fills 20, and one with 3
    // fills 3.
    const int rows = qMin(PreviewRows, int(m_import.rows().size()));
    ui->tablePreview->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        const ProductImport::Row &row = m_import.rows().at(i);
        const RDtoProductCard &c = row.card;
        const QStringList cells{QString::number(row.line), c.code, c.name, c.barcodes.join(QLatin1Char('|')),
                                c.categoryName, c.groupName, c.unit, ProductRules::priceText(c.price),
                                QString::number(c.vatRate), c.weighed ? tr("evet") : tr("hayır")};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            if (!row.isValid())
                item->setForeground(Qt::red);
            ui->tablePreview->setItem(i, column, item);
        }
    }
    ui->tablePreview->resizeColumnsToContents();
}

void ImportView::run()
{
    RDtoImportCounts counts;
    const RDtoResult result = m_import.run(m_repository, ui->chSkipBadRows->isChecked(), &counts);
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return;
    }
    ui->lbError->clear();
    // Disabling the button keeps the same rows from being stored twice; the next successful open()
    // enables it again.
    ui->btImport->setEnabled(false);
    emit imported(counts);
}
