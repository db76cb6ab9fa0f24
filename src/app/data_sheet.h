// The data sheet of the chosen set, "Tisk…" and "Exportovat PDF…" in both
// windows' context menus: the target ratio and mode, the calculator's
// values, the designer's parameters, the chosen set's geometry as the
// details window tabulates it, the checks with their limits, the set's load
// rating (or why it is not rated), and the sketch drawn to scale.  Drawn as vectors by QPainter on a printer, or on a PDF
// writer.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace planetovka {

class DesignFiles;
class TForm1;
class TForm2;

class DataSheet : public QObject {
    Q_OBJECT
public:
    DataSheet(TForm1& calculator, TForm2& designer, DesignFiles& files, QObject* parent = nullptr);

    // Where "Exportovat PDF…" asks for the file's name (empty: cancelled); a
    // file dialog unless set.
    void SetFileNameAsker(std::function<QString(QWidget*)> ask) { ask_ = std::move(ask); }

    // The sheet as a PDF file; an empty text: written, else why not (Czech).
    QString WritePdf(const QString& path) const;
    // The sheet on a page of any paged device (a printer, a PDF writer).
    void Paint(QPagedPaintDevice& device) const;

    void Print(QWidget* from);
    void ExportPdf(QWidget* from);

private:
    TForm1& calculator_;
    TForm2& designer_;
    std::function<QString(QWidget*)> ask_;
};

}  // namespace planetovka
