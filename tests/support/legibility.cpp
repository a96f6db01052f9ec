/*
 * Measures a label's text after layout and describes it if it overflows or ends up too small.
 */
#include "tests/support/legibility.h"

#include <QJSValue>
#include <QQuickItem>

namespace orv::test {

QString misfit(QQuickItem& label)
{
    // Text may put off its layout until it is polished, so without this the sizes could be those
    // of the previous text.
    label.ensurePolished();
    const auto font = label.property("fontInfo").value<QJSValue>();
    double size = font.property("pixelSize").toNumber();
    double width = label.width();
    // Scales multiply up the chain: size 24 in a label scaled 0.5, under a parent scaled 0.8,
    // comes to 9.6, below the limit of 12.
    for (const QQuickItem* item = &label; item; item = item->parentItem()) {
        size *= item->scale();
        width *= item->scale();
    }
    const bool spills = label.property("contentHeight").toDouble() > label.height()
                        || label.property("contentWidth").toDouble() > label.width() || width > 480;
    if (!spills && size >= smallestLegible)
        return {};
    return QString("%1 at size %2: %3")
        .arg(label.objectName())
        .arg(size)
        .arg(label.property("text").toString());
}

QStringList misfits(QQuickItem& label, const QStringList& texts)
{
    QStringList faults;
    for (const QString& text : texts) {
        label.setProperty("text", text);
        if (QString fault = misfit(label); !fault.isEmpty())
            faults.append(fault);
    }
    return faults;
}

} // namespace orv::test
