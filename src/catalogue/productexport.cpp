/*
 * Writes every stored product card through ProductCsv::write to the given path. A missing
 * repository and a failed write each come back as their own result code.
 */
#include "catalogue/productexport.h"

#include "catalogue/productcsv.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace ProductExport {

RDtoResult write(IRepository *repository, const QString &path, int *count)
{
    if (!repository)
        return RDtoResult(IRepository::ErrorNotAvailable,
                          QCoreApplication::translate("ProductExport", "Veri kaynağı yok."));
    // The whole catalogue, inactive products too: an import keeps a stored product's active flag.
    const RDtoProductCardList cards = repository->productCards();
    QSaveFile file(path);
    // If open, write or commit fails, the result is ErrorFile with the file's error text;
    // QSaveFile discards a write that is never committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(ProductCsv::write(cards)) < 0 || !file.commit())
        return RDtoResult(ErrorFile, QCoreApplication::translate("ProductExport", "Dosya yazılamadı: %1").arg(file.errorString()));
    RDtoResult result;
    result.info = QCoreApplication::translate("ProductExport", "%1 ürün dışa aktarıldı.").arg(cards.size());
    if (count)
        *count = int(cards.size());
    return result;
}

} // namespace ProductExport
