/*
 * Builds the design sheet as HTML and paints it through a QTextDocument at a scale that fits the
 * page. The texts put into the HTML are escaped on the way. The HTML refers to the diagram by name
 * alone; PaintDesignSheet adds the picture to its document under that name, and any other document
 * showing this HTML has to do the same.
 */
#include "WindingDesignSheet.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include "StoredPictures.h"
#include "Typography.h"
#include "WindingDesignReport.h"

namespace {

QString Utf8(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString Heading(std::string_view caption)
{
    return QStringLiteral("<h3>%1</h3>").arg(Escaped(Utf8(caption)));
}

// A result line "label: value" as a row of two cells.
QString ResultRow(const QString& line)
{
    // Splits at the first ": ", so "a: b: c" gives the cells "a" and "b: c"; the 2 skips the colon
    // and the space. A line without it fills both columns.
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon < 0) return QStringLiteral("<tr><td colspan=\"2\">%1</td></tr>").arg(Escaped(line));
    return QStringLiteral("<tr><td style=\"padding-right: 12px\">%1</td><td>%2</td></tr>")
        .arg(Escaped(line.left(colon)), Escaped(line.mid(colon + 2)));
}

const QString diagramName = QStringLiteral("winding-diagram");

}  // namespace

QPixmap WindingDiagramForSheet() { return StoredWindingDiagram(); }

QString DesignSheetHtml(const WindingDesignSheet& s)
{
    QString html = QStringLiteral("<h2>%1</h2>").arg(Escaped(s.title));
    QString inputs = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const sheet::ReportLine& line : sheet::DesignInputLines(s.design))
        inputs +=
            QStringLiteral("<tr><td style=\"padding-right: 12px\">%1</td><td>%2</td></tr>")
                .arg(Escaped(Utf8(line.label)), Escaped(QString::fromStdU16String(line.value)));
    inputs += QStringLiteral("</table>");
    // The drawing beside the inputs, whose letters it explains.
    html += Heading(sheet::InputsCaption());
    if (WindingDiagramForSheet().isNull())
        html += inputs;
    else
        html += QStringLiteral(
                    "<table cellspacing=\"0\"><tr><td valign=\"top\" style=\"padding-right: "
                    "24px\">%1</td>"
                    "<td valign=\"top\"><img src=\"%2\"></td></tr></table>")
                    .arg(inputs, diagramName);
    html += Heading(sheet::ResultsCaption()) +
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const QString& line :
         QString::fromStdU16String(sheet::WindingBlock(s.answer)).split(u'\n'))
        html += ResultRow(line);
    html += QStringLiteral("</table>");
    const QString warnings = QString::fromStdU16String(sheet::WarningLines(s.answer));
    // split gives one empty piece for an empty string, which would leave a heading over an empty
    // paragraph.
    if (!warnings.isEmpty()) {
        html += Heading(sheet::WarningsCaption());
        for (const QString& warning : warnings.split(u'\n'))
            html += QStringLiteral("<p>%1</p>").arg(Escaped(warning));
    }
    html += Heading(sheet::MethodsCaption()) +
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    for (const sheet::MethodSource& method : sheet::WindingMethods())
        html += QStringLiteral(
                    "<tr><td style=\"padding-right: 12px\">%1</td><td>%2<br><i>%3</i></td></tr>")
                    .arg(Escaped(Utf8(method.figure)), Escaped(Utf8(method.method)),
                         Escaped(Utf8(method.source)));
    return html + QStringLiteral("</table>");
}

void PaintDesignSheet(QPaintDevice& device, const QRectF& page, const WindingDesignSheet& s)
{
    QTextDocument document;
    // Set before the text is laid out, so that fonts are measured at the resolution of the device
    // and not of the screen.
    document.documentLayout()->setPaintDevice(&device);
    QFont font = WindowFont();
    font.setPointSizeF(9);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    const QPixmap diagram = WindingDiagramForSheet();
    // Added before the HTML that names it, so that the layout finds the picture and its size.
    if (!diagram.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(diagramName), diagram);
    document.setHtml(DesignSheetHtml(s));

    // A sheet taller than the page is laid out wider and drawn smaller, until it fits.
    double scale = 1;
    // On a page 1000 high, a layout 1250 high gives the factor 0.8 * 0.99 = 0.792. The next pass
    // lays the text out in width / 0.792, where lines wrap less, and measures again. One pass
    // shrinks to half at most, and eight passes end the search even if the sheet is still too
    // tall.
    for (int attempt = 0; attempt < 8; ++attempt) {
        document.setTextWidth(page.width() / scale);
        const double height = document.size().height() * scale;
        if (height <= page.height()) break;
        scale *= std::max(0.5, page.height() / height * 0.99);
    }
    QPainter painter(&device);
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    // The rectangle is in unscaled units, so dividing by the scale makes it cover exactly the
    // page; drawContents clips what lies outside.
    document.drawContents(&painter, QRectF(0, 0, page.width() / scale, page.height() / scale));
}
