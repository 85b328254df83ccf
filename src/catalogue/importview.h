#pragma once

#include "catalogue/productimport.h"

#include <QWidget>

namespace Ui {
class ImportView;
}
class IRepository;

// The import of a product file on the catalogue page: the file's encoding and separator, a
// preview of its first rows, every error with its line, and the choice between importing the
// valid rows ("Hatalı satırları atla") and importing nothing while any row is wrong.
class ImportView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int PreviewRows = 20;

    explicit ImportView(IRepository *repository, QWidget *parent = nullptr);
    ~ImportView() override;

    // Reads and checks the file and shows what it holds; false (with the reason shown) when
    // it cannot be imported at all.
    bool open(const QString &path);
    const ProductImport &import() const { return m_import; }
    QString errorText() const;

signals:
    // The products are stored.
    void imported(const RDtoImportCounts &counts);
    void cancelled();

private:
    void run();
    void showPreview();

    Ui::ImportView *ui;
    IRepository *m_repository;
    ProductImport m_import;
};
