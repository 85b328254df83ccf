/*
 * Builds the product list page and swaps the form, the category editor and the import view into
 * its stack. Every store made in one of them sets m_changed and runs reload, which reads
 * categories, groups and products again and rebuilds both filter boxes while keeping their choices
 * by id; showList then returns to the list with a message. The filter boxes drive the model
 * through applyFilter, the search box sets the model's search text directly, and both refresh the
 * count.
 */
#include "catalogue/productspage.h"

#include "ui_productspage.h"

#include "catalogue/cardlistdelegate.h"
#include "catalogue/catalogueeditor.h"
#include "catalogue/importview.h"
#include "catalogue/productexport.h"
#include "catalogue/productform.h"
#include "catalogue/productlistmodel.h"
#include "component/vxtouchkeyboard.h"
#include "repository/irepository.h"

#include <QFileDialog>
#include <QStandardPaths>

#include <memory>

ProductsPage::ProductsPage(IRepository *repository, QWidget *parent)
    : VxContentPage(parent)
    , ui(new Ui::ProductsPage)
    , m_repository(repository)
    , m_model(new ProductListModel(this))
    , m_form(new ProductForm(repository, this))
    , m_editor(new CatalogueEditor(repository, this))
    , m_import(new ImportView(repository, this))
{
    ui->setupUi(this);
    ui->stack->addWidget(m_form);
    ui->stack->addWidget(m_editor);
    ui->stack->addWidget(m_import);
    // The lambda keeps only the repository pointer, so the repository must stay valid as long as
    // the model, which is a child of this page.
    m_model->setPictureLoader([repository](qint32 id) { return repository->picture(id); });
    CardListDelegate::setUpView(ui->listProducts);
    ui->listProducts->setModel(m_model);

    connect(ui->teSearch, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setSearchText(text);
        updateCount();
    });
    // A new category changes which groups are offered, so the group box is refilled before the
    // filter is applied.
    connect(ui->cbCategoryFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        fillGroupFilter();
        applyFilter();
    });
    connect(ui->cbGroupFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ProductsPage::applyFilter);
    connect(ui->listProducts, &QListView::clicked, this, [this](const QModelIndex &index) { openProduct(index.row()); });
    connect(ui->btNew, &QPushButton::clicked, this, &ProductsPage::newProduct);
    connect(ui->btCategories, &QPushButton::clicked, this, &ProductsPage::openEditor);
    connect(ui->btImport, &QPushButton::clicked, this, &ProductsPage::chooseImportFile);
    connect(ui->btExport, &QPushButton::clicked, this, &ProductsPage::chooseExportFile);
    connect(ui->btClose, &QPushButton::clicked, this, &ProductsPage::closePage);

    connect(m_form, &ProductForm::saved, this, [this](const RDtoProductCard &card) {
        m_changed = true;
        reload();
        showList(tr("\"%1\" kaydedildi.").arg(card.name));
        // The list was rebuilt by reload, so the saved card's row is looked up again by id; a
        // negative row is not scrolled to.
        const int row = m_model->rowOfId(card.id);
        if (row >= 0)
            ui->listProducts->scrollTo(m_model->index(row));
    });
    connect(m_form, &ProductForm::removed, this, [this](qint32, const QString &info) {
        m_changed = true;
        reload();
        showList(info);
    });
    connect(m_form, &ProductForm::cancelled, this, [this] { showList(); });
    connect(m_editor, &CatalogueEditor::changed, this, [this] { m_changed = true; });
    connect(m_editor, &CatalogueEditor::back, this, [this] {
        // The editor's changes only mark the page while it is open; the list is read again when it
        // is left.
        reload();
        showList();
    });
    connect(m_import, &ImportView::imported, this, [this](const RDtoImportCounts &counts) {
        m_changed = true;
        reload();
        showList(tr("İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün.")
                     .arg(counts.added)
                     .arg(counts.updated)
                     .arg(counts.unchanged));
    });
    connect(m_import, &ImportView::cancelled, this, [this] { showList(); });

    // The first load happens before anything is shown; a back end without a database gets a
    // standing notice that cards can only be viewed.
    reload();
    showList(m_repository->isDatabaseBacked() ? QString()
                                              : tr("Bu veri kaynağında kartlar yalnızca görüntülenebilir."));
    VxTouchKeyboard::attachToHost(ui->keyboardHost, false);
}

ProductsPage::~ProductsPage()
{
    // The keyboard is detached before the page and its host widget go away.
    VxTouchKeyboard::attachToHost(nullptr, false);
    delete ui;
}

QString ProductsPage::message() const
{
    return ui->lbMessage->text();
}

void ProductsPage::reload()
{
    // Categories and groups are read before the boxes are refilled, and products before the filter
    // is applied, since those steps use them.
    m_categories = m_repository->categoryCards();
    m_groups = m_repository->groupCards();
    m_model->setProducts(m_repository->productRows());
    fillCategoryFilter();
    applyFilter();
}

void ProductsPage::fillCategoryFilter()
{
    // The choice is remembered by id; if that category no longer exists the box falls back to
    // index 0, all categories.
    const qint32 current = ui->cbCategoryFilter->currentData().toInt();
    {
        // Blocking signals keeps clear and addItem from running fillGroupFilter and applyFilter
        // for each intermediate index; fillGroupFilter is called once afterwards instead.
        const QSignalBlocker blocker(ui->cbCategoryFilter);
        ui->cbCategoryFilter->clear();
        ui->cbCategoryFilter->addItem(tr("Tüm kategoriler"), 0);
        for (const RDtoCategoryCard &category : qAsConst(m_categories))
            ui->cbCategoryFilter->addItem(category.name, category.id);
        const int index = ui->cbCategoryFilter->findData(current);
        ui->cbCategoryFilter->setCurrentIndex(index >= 0 ? index : 0);
    }
    fillGroupFilter();
}

void ProductsPage::fillGroupFilter()
{
    const qint32 categoryId = ui->cbCategoryFilter->currentData().toInt();
    const qint32 current = ui->cbGroupFilter->currentData().toInt();
    const QSignalBlocker blocker(ui->cbGroupFilter);
    ui->cbGroupFilter->clear();
    ui->cbGroupFilter->addItem(tr("Tüm gruplar"), 0);
    for (const RDtoGroupCard &group : qAsConst(m_groups)) {
        // Only groups whose categoryId equals the chosen one are listed, and the box is disabled
        // while the category is 0, all categories.
        if (group.categoryId == categoryId)
            ui->cbGroupFilter->addItem(group.name, group.id);
    }
    const int index = ui->cbGroupFilter->findData(current);
    // A group outside the new category is not found, so the choice resets to all groups.
    ui->cbGroupFilter->setCurrentIndex(index >= 0 ? index : 0);
    ui->cbGroupFilter->setEnabled(categoryId != 0);
}

void ProductsPage::applyFilter()
{
    m_model->setCategoryFilter(ui->cbCategoryFilter->currentData().toInt(), ui->cbGroupFilter->currentData().toInt());
    updateCount();
}

void ProductsPage::updateCount()
{
    ui->lbCount->setText(tr("%1 / %2 ürün").arg(m_model->rowCount()).arg(m_model->totalCount()));
}

void ProductsPage::showList(const QString &message)
{
    ui->lbMessage->setText(message);
    ui->stack->setCurrentWidget(ui->listPage);
}

void ProductsPage::openProduct(int row)
{
    // Rows outside the current list are ignored.
    if (row < 0 || row >= m_model->rowCount())
        return;
    // The card is read fresh from the repository and owned here; null means the product is gone,
    // and the list stays shown with a message.
    std::unique_ptr<RDtoProductCard> card(m_repository->productCard(m_model->product(row).id));
    if (!card) {
        ui->lbMessage->setText(tr("Ürün okunamadı; başka bir yerde silinmiş olabilir."));
        return;
    }
    m_form->edit(*card, m_categories, m_groups);
    ui->stack->setCurrentWidget(m_form);
}

void ProductsPage::newProduct()
{
    RDtoProductCard card;
    // Starts in the category and group the list is filtered by.
    card.categoryId = ui->cbCategoryFilter->currentData().toInt();
    card.groupId = ui->cbGroupFilter->currentData().toInt();
    m_form->edit(card, m_categories, m_groups);
    ui->stack->setCurrentWidget(m_form);
}

void ProductsPage::openEditor()
{
    m_editor->reload();
    ui->stack->setCurrentWidget(m_editor);
}

void ProductsPage::importFile(const QString &path)
{
    m_import->open(path);
    ui->stack->setCurrentWidget(m_import);
}

void ProductsPage::exportFile(const QString &path)
{
    const RDtoResult result = ProductExport::write(m_repository, path);
    // Success shows the result's info, failure its message; the current view is kept either way.
    ui->lbMessage->setText(result.isSuccess() ? result.info : result.message);
}

void ProductsPage::chooseImportFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("İçe Aktar"), QString(), tr("CSV dosyaları (*.csv *.txt)"));
    if (!path.isEmpty())
        importFile(path);
}

void ProductsPage::chooseExportFile()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Dışa Aktar"), folder + QStringLiteral("/urunler.csv"),
                                                      tr("CSV dosyaları (*.csv)"));
    if (!path.isEmpty())
        exportFile(path);
}

void ProductsPage::closePage()
{
    // catalogueChanged is emitted only when something was stored, and always before closing is
    // requested.
    if (m_changed)
        emit catalogueChanged();
    emit closeRequested(this);
}
