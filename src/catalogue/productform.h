#pragma once

#include "repository/rdtocategorycard.h"
#include "repository/rdtogroupcard.h"
#include "repository/rdtoproductcard.h"

#include <QWidget>

namespace Ui {
class ProductForm;
}
class IRepository;

// The product card form of the catalogue page: name, code, barcodes, category and group, unit,
// price, VAT rate, the weighed and active flags and a picture. Every field is a plain edit or
// list, so the on-screen keyboard serves it. Saving goes through the repository, which checks
// the card; a refusal is shown on the form and nothing is stored.
class ProductForm : public QWidget
{
    Q_OBJECT
public:
    explicit ProductForm(IRepository *repository, QWidget *parent = nullptr);
    ~ProductForm() override;

    // Shows a card for editing (id 0: a new product) with the catalogue's categories and groups.
    void edit(const RDtoProductCard &card, const RDtoCategoryCardList &categories, const RDtoGroupCardList &groups);
    // The picture chosen with the file chooser, checked and scaled; false (with the reason on
    // the form) when it cannot be used.
    bool setPictureFile(const QString &path);
    void clearPicture();
    // The card as the fields show it; false with the problems when a typed value cannot be read.
    bool readCard(RDtoProductCard *card, QStringList *problems) const;
    QString errorText() const;

signals:
    void saved(const RDtoProductCard &card);
    // The product was deleted, or only deactivated because it appears in sales (info says).
    void removed(qint32 productId, const QString &info);
    void cancelled();

private:
    void save();
    void remove();
    void addBarcode();
    void removeBarcode();
    void choosePicture();
    void fillGroups(qint32 selectGroupId);
    void showPicture();
    void showProblems(const QStringList &problems);

    Ui::ProductForm *ui;
    IRepository *m_repository;
    RDtoProductCard m_card;
    RDtoGroupCardList m_groups;
};
