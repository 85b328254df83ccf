#include "catalogue/productexport.h"

#include "catalogue/productcsv.h"
#include "repository/irepository.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>

namespace ProductExport {

RDtoResult write(IRepository *repository, const QString &path, int *count)
{
    if (!repository)
        return RDtoResult(IRepository::ErrorNotAvailable,
                          QCoreApplication::translate("ProductExport", "Veri kaynağı yok."));
    RDtoProductCardList cards = repository->productCards();
    cards.erase(std::remove_if(cards.begin(), cards.end(), [](const RDtoProductCard &card) { return !card.active; }),
                cards.end());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ProductCsv::write(cards)) < 0 || !file.commit())
        return RDtoResult(ErrorFile, QCoreApplication::translate("ProductExport", "Dosya yazılamadı: %1").arg(file.errorString()));
    RDtoResult result;
    result.info = QCoreApplication::translate("ProductExport", "%1 ürün dışa aktarıldı.").arg(cards.size());
    if (count)
        *count = int(cards.size());
    return result;
}

} // namespace ProductExport
