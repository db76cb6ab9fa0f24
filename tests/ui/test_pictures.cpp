// The calculator's schematic pictures and logos.
//
// With PLANETOVKA_PICTURE_DIR set, the test also writes all nine pictures there as PNG (plain
// and at device pixel ratio 2), so that they can be looked at.
#include "calculator/pictures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QtTest>

#include <cstdlib>

using planetovka::LogoPicture;
using planetovka::SchematicPicture;

namespace {

// Pixels near the given colour; antialiased edges blend, line centres keep the colour.
int CountNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) <=
                40) {
                ++count;
            }
        }
    }
    return count;
}

QImage ImageOf(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void schematicShowsTheSet_data()
    {
        QTest::addColumn<int>("number");
        for (int number = 1; number <= 7; ++number) {
            QTest::addRow("Image%d", number) << number;
        }
    }

    void schematicShowsTheSet()
    {
        QFETCH(int, number);
        const QPixmap pixmap = SchematicPicture(number);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(300, 300));

        const QImage image = ImageOf(pixmap);
        const int pixels = image.width() * image.height();
        const int white = CountNear(image, Qt::white);
        QVERIFY2(pixels - white > pixels / 20, "the picture is (nearly) blank");

        QVERIFY2(CountNear(image, QColor(255, 0, 0)) > 100, "central gear 1 is not red");
        QVERIFY2(CountNear(image, QColor(0, 0, 255)) > 100, "ring gear 2 is not blue");
        QVERIFY2(CountNear(image, QColor(0, 128, 0)) > 100, "carrier U is not green");
        QVERIFY2(CountNear(image, QColor(0, 0, 0)) > 100, "the satellite is not black");
    }

    void modePicturesDifferFromEachOther()
    {
        QList<QImage> images;
        for (int number = 1; number <= 6; ++number) {
            images << ImageOf(SchematicPicture(number));
        }
        for (int a = 0; a < images.size(); ++a) {
            for (int b = a + 1; b < images.size(); ++b) {
                QVERIFY2(images[a] != images[b],
                         qPrintable(QStringLiteral("Image%1 equals Image%2").arg(a + 1).arg(b + 1)));
            }
        }
    }

    void highDensityPictureHasTwiceThePixels()
    {
        const QPixmap pixmap = SchematicPicture(3, 2.0);
        QCOMPARE(pixmap.size(), QSize(600, 600));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(300, 300));
    }

    void writePicturesForReview()
    {
        const QString dir = qEnvironmentVariable("PLANETOVKA_PICTURE_DIR");
        if (dir.isEmpty()) {
            QSKIP("PLANETOVKA_PICTURE_DIR not set");
        }
        QVERIFY(QDir().mkpath(dir));
        for (const qreal dpr : {1.0, 2.0}) {
            const QString suffix = dpr > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png");
            for (int number = 1; number <= 9; ++number) {
                const QPixmap pixmap = number <= 7 ? SchematicPicture(number, dpr) : LogoPicture(number, dpr);
                QVERIFY(pixmap.save(QDir(dir).filePath(QStringLiteral("Image%1").arg(number) + suffix)));
            }
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
