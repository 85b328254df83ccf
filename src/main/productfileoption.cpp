/*
 * Turns the product command-line options into a ProductFileOption, then runs the import or export
 * on the current repository. Progress goes to the output stream, errors go to the error stream,
 * and the return value is the exit code, 0 or 1. Parsing never fails outright: a malformed option
 * is kept in problem, and run prints it instead of touching the repository. An import first
 * prepares the file and prints what it found, then stores the rows.
 */
#include "main/productfileoption.h"

#include "catalogue/productexport.h"
#include "catalogue/productimport.h"
#include "logging/log.h"
#include "repository/irepository.h"
#include "repository/repositoryfactory.h"

#include <QCoreApplication>

#include <QTextStream>

namespace {

int importProducts(const ProductFileOption &option, IRepository *repository, QTextStream &out, QTextStream &err)
{
    ProductImport import;
    if (!import.prepare(option.file, repository)) {
        err << import.fileError() << '\n';
        VX_ERROR << "Product import:" << import.fileError();
        return 1;
    }
    out << ProductFileOption::tr("%1: %2, ayırıcı \"%3\"").arg(option.file, import.encodingName(), QString(import.separator())) << '\n';
    out << ProductFileOption::tr("%1 satır: %2 geçerli, %3 hatalı")
               .arg(import.rows().size())
               .arg(import.validCount())
               .arg(import.invalidCount())
        << '\n';
    // Row errors are printed before the run, so they are shown even when skipBadRows lets the
    // valid rows be stored.
    for (const QString &error : import.errors())
        err << error << '\n';
    RDtoImportCounts counts;
    const RDtoResult result = import.run(repository, option.skipBadRows, &counts);
    if (!result.isSuccess()) {
        err << result.message << '\n';
        VX_ERROR << "Product import failed:" << result.message;
        return 1;
    }
    out << ProductFileOption::tr("İçe aktarıldı: %1 yeni, %2 güncellenen, %3 değişmeyen ürün")
               .arg(counts.added)
               .arg(counts.updated)
               .arg(counts.unchanged)
        << '\n';
    VX_INFO << "Product import:" << counts.added << "added," << counts.updated << "updated," << counts.unchanged
            << "unchanged from" << option.file;
    return 0;
}

} // namespace

ProductFileOption ProductFileOption::fromArguments(const QStringList &arguments)
{
    ProductFileOption option;
    const struct {
        Mode mode;
        QString name;
    } options[] = {{Import, QStringLiteral("--import-products")}, {Export, QStringLiteral("--export-products")}};
    // Index 0 is the program name, so the scan starts at 1.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--skip-bad-rows")) {
            option.skipBadRows = true;
            continue;
        }
        for (const auto &known : options) {
            QString value;
            // Both "--import-products a.csv" and "--import-products=a.csv" are accepted. The
            // spaced form advances i onto a.csv, so the loop does not read the file name as an
            // option.
            if (argument == known.name)
                value = i + 1 < arguments.size() ? arguments.at(++i) : QString();
            else if (argument.startsWith(known.name + QLatin1Char('=')))
                value = argument.mid(known.name.size() + 1);
            else
                continue;
            // A conflict is recorded, but the later option still sets mode and file.
            if (option.mode != None && option.mode != known.mode)
                option.problem = tr("--import-products ile --export-products birlikte kullanılamaz");
            option.mode = known.mode;
            option.file = value;
            // A missing value, or one that is another option as in "--export-products
            // --skip-bad-rows", is a problem; in the spaced form that option has been consumed as
            // the value.
            if (value.isEmpty() || value.startsWith(QLatin1String("--")))
                option.problem = tr("%1 bir dosya adı ister").arg(known.name);
        }
    }
    // Checked after the loop, so the order of the options does not matter. An earlier problem is
    // kept rather than replaced.
    if (option.mode == Export && option.skipBadRows && option.problem.isEmpty())
        option.problem = tr("--skip-bad-rows yalnızca --import-products ile kullanılır");
    return option;
}

int ProductFileOption::run() const
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both streams write UTF-8 so the non-ASCII messages reach the shell unchanged.
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    return run(out, err);
}

int ProductFileOption::run(QTextStream &out, QTextStream &err) const
{
    // A parsing problem ends the run before any repository is looked up.
    if (!problem.isEmpty()) {
        err << problem << '\n';
        return 1;
    }
    IRepository *repository = currentRepository();
    if (!repository) {
        err << tr("Veri kaynağı kurulamadı: %1").arg(repositoryProblem()) << '\n';
        return 1;
    }
    if (mode == Import)
        return importProducts(*this, repository, out, err);
    int count = 0;
    const RDtoResult result = ProductExport::write(repository, file, &count);
    if (!result.isSuccess()) {
        err << result.message << '\n';
        return 1;
    }
    out << tr("%1 ürün dışa aktarıldı: %2").arg(count).arg(file) << '\n';
    return 0;
}
