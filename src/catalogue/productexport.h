#pragma once

#include "repository/rdtoresult.h"

#include <QString>

class IRepository;

// Writes the catalogue's active products to a file in the import's format (UTF-8 with BOM,
// ";", decimal comma), so that importing it again changes nothing. Deactivated products are
// left out: importing a file brings its products back into the catalogue.
namespace ProductExport {

// The result code when the file cannot be written.
constexpr int ErrorFile = -9795;

// The file is replaced only once it is completely written. On success the result's info tells
// how many products were written; *count is set when given.
RDtoResult write(IRepository *repository, const QString &path, int *count = nullptr);

} // namespace ProductExport
