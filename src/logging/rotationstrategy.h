#pragma once

#include <QIODevice>
#include <QSharedPointer>
#include <QString>

class QFile;

namespace vxlog {

// Decides when and how a file sink rotates its file.
class RotationStrategy
{
public:
    virtual ~RotationStrategy() = default;
    virtual void attach(QFile &file) = 0;
    virtual void addToCurrentSize(const QString &text) = 0;
    virtual bool needsRotation() const = 0;
    virtual void rotate() = 0;
    virtual QIODevice::OpenMode openMode() const = 0;
};

using RotationStrategyPtr = QSharedPointer<RotationStrategy>;

// Never rotates; the file is truncated when opened.
class NullRotationStrategy : public RotationStrategy
{
public:
    void attach(QFile &) override {}
    void addToCurrentSize(const QString &) override {}
    bool needsRotation() const override { return false; }
    void rotate() override {}
    QIODevice::OpenMode openMode() const override { return QIODevice::Truncate; }
};

} // namespace vxlog
