/*
 * Tests pictureFor, the process-wide PictureCache behind it, and the VxImage label built on both.
 * pictureFor decodes a base64 data URL into a pixmap scaled so its shorter side is 96 and keeps it
 * under the given key. The cache's decodeCount, size and contains let each case tell a fresh
 * decode from a cache hit. The counts only ever grow across cases in the same process, so every
 * case reads its starting values first and compares differences.
 */
#include "component/picturecache.h"
#include "component/vximage.h"
#include "repository/rpdemo.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

// Each case uses keys of its own: the cache lives for the whole process.
class TstVxImage : public QObject
{
    Q_OBJECT
private slots:
    void decodedOncePerKey();
    void emptyKeyNeverCached();
    void badPictures_data();
    void badPictures();
    void scaledToFill96();
    void labelShowsPicture();

private:
    static QString dataUrl(const QImage &image, const char *format = "JPEG");
};

// Encodes an image as a data URL. The header always says jpeg, even when format is PNG, and
// scaledToFill96 relies on the decoder accepting PNG bytes behind that header.
QString TstVxImage::dataUrl(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(bytes.toBase64());
}

void TstVxImage::decodedOncePerKey()
{
    const QString url = RPDemo::demoPicture(1);
    // Read before the calls rather than assumed to be zero, because earlier cases have already
    // decoded pictures.
    const int before = PictureCache::decodeCount();
    const QPixmap first = pictureFor(QStringLiteral("once"), url);
    const QPixmap second = pictureFor(QStringLiteral("once"), url);
    QVERIFY(!first.isNull());
    QCOMPARE(PictureCache::decodeCount(), before + 1);
    QCOMPARE(first.cacheKey(), second.cacheKey());
    // The key decides, not the data: a second tile with the same key gets the same picture.
    const QPixmap third = pictureFor(QStringLiteral("once"), RPDemo::demoPicture(2));
    QCOMPARE(third.cacheKey(), first.cacheKey());
    QCOMPARE(PictureCache::decodeCount(), before + 1);
}

void TstVxImage::emptyKeyNeverCached()
{
    const int size = PictureCache::size();
    const int before = PictureCache::decodeCount();
    // An empty key bypasses the cache, so both calls decode: the count rises by two while size
    // stays the same.
    QVERIFY(!pictureFor(QString(), RPDemo::demoPicture(2)).isNull());
    QVERIFY(!pictureFor(QString(), RPDemo::demoPicture(2)).isNull());
    QCOMPARE(PictureCache::decodeCount(), before + 2);
    QCOMPARE(PictureCache::size(), size);
    QVERIFY(!PictureCache::contains(QString()));
}

void TstVxImage::badPictures_data()
{
    QTest::addColumn<QString>("url");
    // Each row fails at a different stage: bytes that are no image, invalid base64, no payload
    // after the comma, no URL at all, and a JPEG cut to its first 40 characters.
    QTest::newRow("not an image") << QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(QByteArray("hello, world").toBase64());
    QTest::newRow("no base64") << QStringLiteral("data:image/jpeg;base64,!!!!");
    QTest::newRow("nothing after comma") << QStringLiteral("data:image/jpeg;base64,");
    QTest::newRow("empty") << QString();
    QTest::newRow("truncated jpeg") << RPDemo::demoPicture(1).left(40);
}

void TstVxImage::badPictures()
{
    QFETCH(QString, url);
    // The data tag makes the key unique per row, so the good picture stored by one row cannot hide
    // the failure of another row.
    const QString key = QStringLiteral("bad-") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(pictureFor(key, url).isNull());
    QVERIFY(!PictureCache::contains(key));
    // A later good picture under the same key is still decoded and kept.
    QVERIFY(!pictureFor(key, RPDemo::demoPicture(1)).isNull());
    QVERIFY(PictureCache::contains(key));
}

void TstVxImage::scaledToFill96()
{
    QImage wide(300, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const QPixmap picture = pictureFor(QStringLiteral("wide"), dataUrl(wide, "PNG"));
    // Keeps the aspect ratio by expanding: the short side becomes 96.
    QCOMPARE(picture.height(), 96);
    // 300x100 is scaled until the height is 96, a factor of 0.96, which turns the width of 300
    // into 288.
    QCOMPARE(picture.width(), 288);
}

void TstVxImage::labelShowsPicture()
{
    VxImage label;
    // Scaled contents lets the label stretch the 96-pixel picture to its own size.
    QVERIFY(label.hasScaledContents());
    label.setPicture(RPDemo::demoPicture(2), QStringLiteral("label"));
    QVERIFY(label.pixmap() && !label.pixmap()->isNull());
    // An empty URL alone decodes to nothing, so getting a picture with the key "label" shows the
    // label's pixmap came from that cache entry.
    QCOMPARE(label.pixmap()->cacheKey(), pictureFor(QStringLiteral("label"), QString()).cacheKey());
    label.setPicture(QStringLiteral("data:,"), QStringLiteral("label-bad"));
    // "data:," carries no image. Either no pixmap at all or a null one is accepted.
    QVERIFY(!label.pixmap() || label.pixmap()->isNull());
}

QTEST_MAIN(TstVxImage)
#include "tst_vximage.moc"
