#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTextStream;

// "voxenta --import-products FILE [--skip-bad-rows]" and "voxenta --export-products FILE": the
// catalogue's import and export for installers at a shell, run on the configured repository
// without a window. The import prints what it read (rows, valid, wrong), every error with its
// line and what it stored; it stores the valid rows with --skip-bad-rows, otherwise nothing
// while any row is wrong. Exit code 0 when it imported (or exported), 1 otherwise.
class ProductFileOption
{
    Q_DECLARE_TR_FUNCTIONS(ProductFileOption)

public:
    enum Mode { None, Import, Export };

    static ProductFileOption fromArguments(const QStringList &arguments);

    bool enabled() const { return mode != None; }
    // Runs on the current repository (start-up installs it first), printing to standard output
    // and standard error; the exit code.
    int run() const;
    // The same with the two streams given.
    int run(QTextStream &out, QTextStream &err) const;

    Mode mode = None;
    QString file;
    bool skipBadRows = false;
    QString problem; // a malformed option, reported instead of running
};
