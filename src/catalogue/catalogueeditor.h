#pragma once

#include "repository/rdtocategorycard.h"
#include "repository/rdtogroupcard.h"
#include "repository/rdtoresult.h"

#include <QWidget>

namespace Ui {
class CatalogueEditor;
}
class IRepository;
class QListWidget;

// The categories and groups of the catalogue: add, rename, reorder, remove (deactivate) and
// bring back. Removed ones stay listed, dimmed. A category with active groups, or a group with
// active products, cannot be removed; the repository says so and the editor shows it.
class CatalogueEditor : public QWidget
{
    Q_OBJECT
public:
    explicit CatalogueEditor(IRepository *repository, QWidget *parent = nullptr);
    ~CatalogueEditor() override;

    // Reads the categories and groups again.
    void reload();
    QString errorText() const;

signals:
    // Something was stored: the product list and the navigator need the new names.
    void changed();
    void back();

private:
    void showGroups();
    void addCategory();
    void addGroup();
    void renameCategory();
    void renameGroup();
    void toggleCategory();
    void toggleGroup();
    void moveCategory(int step);
    void moveGroup(int step);
    void updateButtons();
    // Shows the result; true on success (then announces the change and reloads).
    bool handle(const RDtoResult &result);

    static void fill(QListWidget *list, const QList<QPair<QString, bool>> &items, int current);
    qint32 currentCategoryId() const;
    int currentCategoryIndex() const;
    // Indexes in m_groups of the current category's groups, in their order.
    QList<int> currentGroups() const;
    int currentGroupIndex() const;

    Ui::CatalogueEditor *ui;
    IRepository *m_repository;
    RDtoCategoryCardList m_categories;
    RDtoGroupCardList m_groups;
};
