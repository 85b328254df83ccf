#pragma once

#include "component/vxcontentpage.h"
#include "repository/rdtocategorycard.h"
#include "repository/rdtogroupcard.h"

namespace Ui {
class ProductsPage;
}
class CatalogueEditor;
class IRepository;
class ImportView;
class ProductForm;
class ProductListModel;
class RDtoImportCounts;

// "Stok Kartları" (content id 300): the product list with search as you type and the category
// and group filters; the product form, the categories and groups editor and the import are
// shown in its place. Closing it announces catalogueChanged when anything was stored, so that
// the navigator reads the catalogue again. On a back end without a database every change is
// refused with the back end's own text.
class ProductsPage : public VxContentPage
{
    Q_OBJECT
public:
    explicit ProductsPage(IRepository *repository, QWidget *parent = nullptr);
    ~ProductsPage() override;

    ProductListModel *model() const { return m_model; }
    ProductForm *form() const { return m_form; }
    CatalogueEditor *editor() const { return m_editor; }
    ImportView *importView() const { return m_import; }
    bool hasChanges() const { return m_changed; }
    QString message() const;

    // The list's row in the form; a new product.
    void openProduct(int row);
    void newProduct();
    void openEditor();
    // The import of that file, shown with its preview and errors.
    void importFile(const QString &path);
    void exportFile(const QString &path);
    // Announces the changes (if any), then asks to be closed.
    void closePage();

private:
    void reload();
    void fillCategoryFilter();
    void fillGroupFilter();
    void applyFilter();
    void showList(const QString &message = QString());
    void updateCount();
    void chooseImportFile();
    void chooseExportFile();

    Ui::ProductsPage *ui;
    IRepository *m_repository;
    ProductListModel *m_model;
    ProductForm *m_form;
    CatalogueEditor *m_editor;
    ImportView *m_import;
    RDtoCategoryCardList m_categories;
    RDtoGroupCardList m_groups;
    bool m_changed = false;
};
