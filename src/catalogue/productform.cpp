/*
 * Edits one product card. edit() loads a card together with the category and group lists, and
 * readCard() builds a card back from the fields. save() stores that card through the repository
 * and emits saved. m_card keeps what the form has no field for, such as the id and the picture,
 * and the picture buttons change it directly.
 */
#include "catalogue/productform.h"

#include "ui_productform.h"

#include "catalogue/cataloguetext.h"
#include "catalogue/productpicture.h"
#include "catalogue/productrules.h"
#include "component/dlgquestion.h"
#include "repository/irepository.h"

#include <QFileDialog>
#include <QPixmap>

ProductForm::ProductForm(IRepository *repository, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ProductForm)
    , m_repository(repository)
{
    ui->setupUi(this);
    ui->cbUnit->addItems(ProductRules::units());
    for (int rate : ProductRules::vatRates())
        ui->cbVat->addItem(QStringLiteral("%%1").arg(rate), rate);
    connect(ui->btSave, &QPushButton::clicked, this, &ProductForm::save);
    connect(ui->btDelete, &QPushButton::clicked, this, &ProductForm::remove);
    connect(ui->btCancel, &QPushButton::clicked, this, &ProductForm::cancelled);
    connect(ui->btAddBarcode, &QPushButton::clicked, this, &ProductForm::addBarcode);
    connect(ui->teBarcode, &QLineEdit::returnPressed, this, &ProductForm::addBarcode);
    connect(ui->btRemoveBarcode, &QPushButton::clicked, this, &ProductForm::removeBarcode);
    connect(ui->btPicture, &QPushButton::clicked, this, &ProductForm::choosePicture);
    connect(ui->btClearPicture, &QPushButton::clicked, this, &ProductForm::clearPicture);
    // A category change refills the groups with no group to keep, so the selection falls back to
    // the first group listed.
    connect(ui->cbCategory, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { fillGroups(0); });
}

ProductForm::~ProductForm()
{
    delete ui;
}

void ProductForm::edit(const RDtoProductCard &card, const RDtoCategoryCardList &categories,
                       const RDtoGroupCardList &groups)
{
    m_card = card;
    m_groups = groups;
    ui->lbTitle->setText(card.id == 0 ? tr("Yeni Ürün") : tr("Ürün Kartı"));
    ui->teName->setText(card.name);
    ui->teCode->setText(card.code);
    ui->teBarcode->clear();
    ui->listBarcodes->clear();
    ui->listBarcodes->addItems(card.barcodes);
    {
        // Inactive categories stay selectable only for the card that is in one already.
        const QSignalBlocker blocker(ui->cbCategory);
        // The blocker stops this refill from calling fillGroups(0). The explicit
        // fillGroups(card.groupId) afterwards then selects the card's own group.
        ui->cbCategory->clear();
        for (const RDtoCategoryCard &category : categories) {
            if (category.active || category.id == card.categoryId)
                ui->cbCategory->addItem(category.name, category.id);
        }
        const int index = ui->cbCategory->findData(card.categoryId);
        // A card whose category is not listed shows the first category instead, and readCard will
        // then return that one.
        ui->cbCategory->setCurrentIndex(index >= 0 ? index : 0);
    }
    fillGroups(card.groupId);
    ui->cbUnit->setCurrentText(card.unit);
    // A new card priced at zero shows an empty price field rather than a zero.
    ui->tePrice->setText(card.id == 0 && card.price == 0 ? QString() : ProductRules::priceText(card.price));
    const int vat = ui->cbVat->findData(card.vatRate);
    ui->cbVat->setCurrentIndex(vat >= 0 ? vat : 0);
    ui->chWeighed->setChecked(card.weighed);
    ui->chActive->setChecked(card.active);
    ui->btDelete->setVisible(card.id != 0);
    ui->lbError->clear();
    showPicture();
    ui->teName->setFocus();
}

void ProductForm::fillGroups(qint32 selectGroupId)
{
    const qint32 categoryId = ui->cbCategory->currentData().toInt();
    ui->cbGroup->clear();
    for (const RDtoGroupCard &group : qAsConst(m_groups)) {
        // Only groups of the selected category are listed. An inactive one appears only when it is
        // the group being selected, the same rule edit() uses for categories.
        if (group.categoryId == categoryId && (group.active || group.id == selectGroupId))
            ui->cbGroup->addItem(group.name, group.id);
    }
    const int index = ui->cbGroup->findData(selectGroupId);
    ui->cbGroup->setCurrentIndex(index >= 0 ? index : 0);
}

bool ProductForm::readCard(RDtoProductCard *card, QStringList *problems) const
{
    *card = m_card;
    card->name = ui->teName->text();
    card->code = ui->teCode->text();
    card->barcodes.clear();
    for (int i = 0; i < ui->listBarcodes->count(); ++i)
        card->barcodes << ui->listBarcodes->item(i)->text();
    // A barcode typed but not yet added counts too.
    const QString pending = ui->teBarcode->text().trimmed();
    // The pending barcode skips barcodeProblem here and is left to the repository's checks on
    // save.
    if (!pending.isEmpty() && !card->barcodes.contains(pending))
        card->barcodes << pending;
    // An empty group or category combo has no current data, which toInt turns into 0.
    card->groupId = ui->cbGroup->currentData().toInt();
    card->categoryId = ui->cbCategory->currentData().toInt();
    card->unit = ui->cbUnit->currentText();
    card->vatRate = ui->cbVat->currentData().toInt();
    card->weighed = ui->chWeighed->isChecked();
    card->active = ui->chActive->isChecked();
    const QString priceProblem = ProductRules::parsePrice(ui->tePrice->text(), &card->price);
    if (!priceProblem.isEmpty())
        *problems << priceProblem;
    // The return value looks at the whole list, so a caller passes an empty one. Only an
    // unreadable price is added here.
    return problems->isEmpty();
}

void ProductForm::showProblems(const QStringList &problems)
{
    QStringList sentences;
    for (const QString &problem : problems)
        sentences << CatalogueText::sentence(problem);
    ui->lbError->setText(sentences.join(QLatin1Char('\n')));
}

QString ProductForm::errorText() const
{
    return ui->lbError->text();
}

void ProductForm::save()
{
    RDtoProductCard card;
    QStringList problems;
    if (!readCard(&card, &problems)) {
        showProblems(problems);
        return;
    }
    // The repository checks the rest and names what stands in the way.
    const RDtoResult result = m_repository->saveProduct(card);
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return;
    }
    // Keeping the stored card means a later save starts from it, not from the card edit()
    // received.
    m_card = card;
    ui->lbError->clear();
    emit saved(card);
}

void ProductForm::remove()
{
    if (m_card.id == 0)
        return;
    if (!DlgQuestion::ask(this, tr("\"%1\" silinsin mi? Satışlarda geçen bir ürün silinmez, pasif yapılır.")
                                    .arg(m_card.name)))
        return;
    const RDtoResult result = m_repository->removeProduct(m_card.id);
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return;
    }
    emit removed(m_card.id, result.info);
}

void ProductForm::addBarcode()
{
    const QString barcode = ui->teBarcode->text().trimmed();
    if (barcode.isEmpty())
        return;
    QString problem = ProductRules::barcodeProblem(barcode);
    // The duplicate check runs only on a barcode the rules accept. On any problem, the typed text
    // stays in the edit so it can be corrected.
    if (problem.isEmpty() && !ui->listBarcodes->findItems(barcode, Qt::MatchExactly).isEmpty())
        problem = tr("barkod %1 zaten listede").arg(barcode);
    if (!problem.isEmpty()) {
        showProblems({problem});
        return;
    }
    ui->listBarcodes->addItem(barcode);
    ui->teBarcode->clear();
    ui->lbError->clear();
}

void ProductForm::removeBarcode()
{
    // Deleting an item removes it from the list; with no current item, this deletes a null
    // pointer, which does nothing.
    delete ui->listBarcodes->currentItem();
}

void ProductForm::choosePicture()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Resim Seç"), QString(),
                                                      tr("Resimler (*.png *.jpg *.jpeg)"));
    if (!path.isEmpty())
        setPictureFile(path);
}

bool ProductForm::setPictureFile(const QString &path)
{
    QString problem;
    const QByteArray bytes = ProductPicture::fromFile(path, &problem);
    // An empty result from fromFile means failure, with the reason in problem; the card's picture
    // stays as it was.
    if (bytes.isEmpty()) {
        ui->lbError->setText(problem);
        return false;
    }
    m_card.picture = bytes;
    m_card.pictureChanged = true;
    ui->lbError->clear();
    showPicture();
    return true;
}

void ProductForm::clearPicture()
{
    m_card.picture.clear();
    // Clearing also sets pictureChanged, so the removal reaches the card readCard returns.
    m_card.pictureChanged = true;
    showPicture();
}

void ProductForm::showPicture()
{
    QPixmap pixmap;
    if (!m_card.picture.isEmpty())
        pixmap.loadFromData(m_card.picture);
    // Data that does not decode is shown the same as having no picture.
    if (pixmap.isNull()) {
        ui->lbPicture->setPixmap(QPixmap());
        ui->lbPicture->setText(tr("Resim yok"));
    } else {
        ui->lbPicture->setPixmap(pixmap.scaled(ui->lbPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    ui->btClearPicture->setEnabled(!pixmap.isNull());
}
