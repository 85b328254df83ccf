/*
 * An editor over two lists: the categories, and the groups of the current category. m_categories
 * and m_groups hold the repository's cards. Category rows match m_categories one to one, while
 * group rows are mapped through currentGroups to indexes in m_groups. Every edit builds a card or
 * an id list, sends it to the repository and passes the result to handle. On success, handle
 * clears the name field, emits changed and reloads, which restores the selection by id.
 * updateButtons then enables the buttons and switches the remove or restore labels to match the
 * selection.
 */
#include "catalogue/catalogueeditor.h"

#include "ui_catalogueeditor.h"

#include "repository/irepository.h"

#include <QListWidget>

CatalogueEditor::CatalogueEditor(IRepository *repository, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CatalogueEditor)
    , m_repository(repository)
{
    ui->setupUi(this);
    // A change of category refills the group list with its first group selected.
    connect(ui->listCategories, &QListWidget::currentRowChanged, this, [this] { showGroups(); });
    connect(ui->listGroups, &QListWidget::currentRowChanged, this, &CatalogueEditor::updateButtons);
    connect(ui->btAddCategory, &QPushButton::clicked, this, &CatalogueEditor::addCategory);
    connect(ui->btAddGroup, &QPushButton::clicked, this, &CatalogueEditor::addGroup);
    connect(ui->btRenameCategory, &QPushButton::clicked, this, &CatalogueEditor::renameCategory);
    connect(ui->btRenameGroup, &QPushButton::clicked, this, &CatalogueEditor::renameGroup);
    connect(ui->btRemoveCategory, &QPushButton::clicked, this, &CatalogueEditor::toggleCategory);
    connect(ui->btRemoveGroup, &QPushButton::clicked, this, &CatalogueEditor::toggleGroup);
    connect(ui->btCategoryUp, &QPushButton::clicked, this, [this] { moveCategory(-1); });
    connect(ui->btCategoryDown, &QPushButton::clicked, this, [this] { moveCategory(1); });
    connect(ui->btGroupUp, &QPushButton::clicked, this, [this] { moveGroup(-1); });
    connect(ui->btGroupDown, &QPushButton::clicked, this, [this] { moveGroup(1); });
    connect(ui->btBack, &QPushButton::clicked, this, &CatalogueEditor::back);
}

CatalogueEditor::~CatalogueEditor()
{
    delete ui;
}

QString CatalogueEditor::errorText() const
{
    return ui->lbError->text();
}

void CatalogueEditor::fill(QListWidget *list, const QList<QPair<QString, bool>> &items, int current)
{
    // Blocking signals keeps clear and setCurrentRow from emitting currentRowChanged while the
    // list is half filled. Callers run updateButtons themselves afterwards.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto &item : items) {
        auto *row = new QListWidgetItem(item.second ? item.first : tr("%1 (kaldırıldı)").arg(item.first), list);
        if (!item.second)
            row->setForeground(list->palette().color(QPalette::Disabled, QPalette::Text));
    }
    // With an empty list the bound is -1, so nothing is selected. A row past the end is clamped,
    // for example 5 with three rows becomes 2.
    list->setCurrentRow(qBound(-1, current, list->count() - 1));
}

void CatalogueEditor::reload()
{
    // The selection is remembered by id before the lists are replaced, since positions change
    // after an insert or a reorder.
    const qint32 categoryId = currentCategoryId();
    const int groupIndex = currentGroupIndex();
    const qint32 groupId = groupIndex >= 0 ? m_groups.at(groupIndex).id : 0;
    m_categories = m_repository->categoryCards();
    m_groups = m_repository->groupCards();
    QList<QPair<QString, bool>> items;
    // If the previous category is gone, or none was selected, the first row is chosen.
    int current = 0;
    for (int i = 0; i < m_categories.size(); ++i) {
        items.append({m_categories.at(i).name, m_categories.at(i).active});
        if (m_categories.at(i).id == categoryId)
            current = i;
    }
    fill(ui->listCategories, items, current);
    // showGroups selects the first group. The loop then moves the selection to the previous group
    // if it is still in this category, and that setCurrentRow also runs updateButtons through the
    // connection made in the constructor.
    showGroups();
    const QList<int> groups = currentGroups();
    for (int row = 0; row < groups.size(); ++row) {
        if (m_groups.at(groups.at(row)).id == groupId)
            ui->listGroups->setCurrentRow(row);
    }
}

qint32 CatalogueEditor::currentCategoryId() const
{
    const int index = currentCategoryIndex();
    return index >= 0 ? m_categories.at(index).id : 0;
}

int CatalogueEditor::currentCategoryIndex() const
{
    const int row = ui->listCategories->currentRow();
    // A row with no matching card counts as no selection.
    return row >= 0 && row < m_categories.size() ? row : -1;
}

QList<int> CatalogueEditor::currentGroups() const
{
    QList<int> indexes;
    // With no category selected the id is 0, so only groups whose categoryId is 0 are listed.
    const qint32 categoryId = currentCategoryId();
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i).categoryId == categoryId)
            indexes.append(i);
    }
    return indexes;
}

int CatalogueEditor::currentGroupIndex() const
{
    const QList<int> groups = currentGroups();
    const int row = ui->listGroups->currentRow();
    return row >= 0 && row < groups.size() ? groups.at(row) : -1;
}

void CatalogueEditor::showGroups()
{
    QList<QPair<QString, bool>> items;
    for (int index : currentGroups())
        items.append({m_groups.at(index).name, m_groups.at(index).active});
    fill(ui->listGroups, items, 0);
    updateButtons();
}

void CatalogueEditor::updateButtons()
{
    const int category = currentCategoryIndex();
    const int group = currentGroupIndex();
    ui->btRemoveCategory->setText(category >= 0 && !m_categories.at(category).active ? tr("Kategoriyi Geri Al")
                                                                                     : tr("Kategoriyi Kaldır"));
    ui->btRemoveGroup->setText(group >= 0 && !m_groups.at(group).active ? tr("Grubu Geri Al") : tr("Grubu Kaldır"));
    for (QPushButton *button : {ui->btRenameCategory, ui->btRemoveCategory, ui->btCategoryUp, ui->btCategoryDown,
                                ui->btAddGroup})
        button->setEnabled(category >= 0);
    for (QPushButton *button : {ui->btRenameGroup, ui->btRemoveGroup, ui->btGroupUp, ui->btGroupDown})
        button->setEnabled(group >= 0);
}

// The name field is cleared only on success, so a refused name stays in place for correcting.
bool CatalogueEditor::handle(const RDtoResult &result)
{
    if (!result.isSuccess()) {
        ui->lbError->setText(result.message);
        return false;
    }
    ui->lbError->clear();
    ui->teName->clear();
    emit changed();
    reload();
    return true;
}

void CatalogueEditor::addCategory()
{
    RDtoCategoryCard category;
    category.name = ui->teName->text();
    // handle's reload has already chosen a row; this moves the selection to the row whose id
    // matches category.id after the save.
    if (!handle(m_repository->saveCategory(category)))
        return;
    for (int i = 0; i < m_categories.size(); ++i) {
        if (m_categories.at(i).id == category.id)
            ui->listCategories->setCurrentRow(i);
    }
}

void CatalogueEditor::addGroup()
{
    RDtoGroupCard group;
    // updateButtons enables this button only while a category is selected.
    group.categoryId = currentCategoryId();
    group.name = ui->teName->text();
    handle(m_repository->saveGroup(group));
}

void CatalogueEditor::renameCategory()
{
    const int index = currentCategoryIndex();
    if (index < 0)
        return;
    RDtoCategoryCard category = m_categories.at(index);
    category.name = ui->teName->text();
    handle(m_repository->saveCategory(category));
}

void CatalogueEditor::renameGroup()
{
    const int index = currentGroupIndex();
    if (index < 0)
        return;
    RDtoGroupCard group = m_groups.at(index);
    group.name = ui->teName->text();
    handle(m_repository->saveGroup(group));
}

void CatalogueEditor::toggleCategory()
{
    const int index = currentCategoryIndex();
    if (index < 0)
        return;
    RDtoCategoryCard category = m_categories.at(index);
    // Removing and restoring are the same save with the active flag flipped. The repository may
    // refuse a removal, and handle then shows its message.
    category.active = !category.active;
    handle(m_repository->saveCategory(category));
}

void CatalogueEditor::toggleGroup()
{
    const int index = currentGroupIndex();
    if (index < 0)
        return;
    RDtoGroupCard group = m_groups.at(index);
    group.active = !group.active;
    handle(m_repository->saveGroup(group));
}

void CatalogueEditor::moveCategory(int step)
{
    const int row = currentCategoryIndex();
    // The first row cannot move up and the last cannot move down.
    if (row < 0 || row + step < 0 || row + step >= m_categories.size())
        return;
    // The whole order is sent, removed categories included, with the two neighbours swapped. For
    // example, ids [4, 7, 9] with row 1 and step -1 become [7, 4, 9].
    QList<qint32> ids;
    for (const RDtoCategoryCard &category : qAsConst(m_categories))
        ids.append(category.id);
    ids.swapItemsAt(row, row + step);
    if (handle(m_repository->reorderCategories(ids)))
        ui->listCategories->setCurrentRow(row + step);
}

void CatalogueEditor::moveGroup(int step)
{
    // Only the current category's groups are reordered and sent; groups of other categories are
    // left out.
    const QList<int> groups = currentGroups();
    const int row = ui->listGroups->currentRow();
    if (row < 0 || row + step < 0 || row + step >= groups.size())
        return;
    QList<qint32> ids;
    for (int index : groups)
        ids.append(m_groups.at(index).id);
    ids.swapItemsAt(row, row + step);
    if (handle(m_repository->reorderGroups(ids)))
        ui->listGroups->setCurrentRow(row + step);
}
