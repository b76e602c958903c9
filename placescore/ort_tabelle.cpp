/*
 * A Qt table model over the list of Standort rows that never drops below one row. Its typed
 * accessors throw EListError for a bad cell, and the QAbstractTableModel overrides serve the
 * views. Each row's fuellBlanks bits mark cells holding a " " that stands for an empty field:
 * SpalteAnfuegen and NimmOrtAuf set them, and SetzeZelle clears them. ersteLeere_ is a per-column
 * scan hint, which vergissLeere lowers whenever rows are removed, swapped, moved or replaced. A
 * row drag carries only the first row and the count in a private MIME type, and moveRows carries
 * it out.
 */
#include "ort_tabelle.h"

#include "fehler.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>

const char* const OrtTabelle::kMimeTyp = "application/x-tivar-ortzeilen";

namespace {

// The roles a changed text touches; made once, as a load changes every row.
const QList<int> kTextRollen{Qt::DisplayRole, Qt::EditRole};

}  // namespace

// Starts with one empty row, so that the at-least-one-row rule holds from the start.
OrtTabelle::OrtTabelle(QObject* parent) : QAbstractTableModel(parent) { orte_.append(Standort{}); }

void OrtTabelle::vergissLeere(int abZeile)
{
    // Hints are only lowered here, never raised: a hint of 7 with abZeile 3 becomes 3. Only the
    // scan in SpalteAnfuegen moves them forward.
    for (int& erste : ersteLeere_) erste = std::min(erste, std::max(abZeile, 0));
}

void OrtTabelle::SetRowCount(int anzahl)
{
    anzahl = std::max(anzahl, 1);
    const int alt = rowCount();
    if (anzahl > alt) {
        beginInsertRows(QModelIndex(), alt, anzahl - 1);
        // The rows added are default Standort values, so their cells are empty.
        orte_.resize(anzahl);
        endInsertRows();
    } else if (anzahl < alt) {
        beginRemoveRows(QModelIndex(), anzahl, alt - 1);
        orte_.resize(anzahl);
        endRemoveRows();
        // Lowering the hints to the new count lets rows added again later be found. With 5 full
        // rows and a hint of 5, shrinking to 2 gives a hint of 2, so after growing back to 5 the
        // empty rows 2 to 4 are scanned.
        vergissLeere(anzahl);
    }
}

void OrtTabelle::pruefe(int spalte, int zeile) const
{
    if (spalte < 0 || spalte >= kSpalten) throw EListError(spalte);
    if (zeile < 0 || zeile >= rowCount()) throw EListError(zeile);
}

QString OrtTabelle::Zelle(int spalte, int zeile) const
{
    pruefe(spalte, zeile);
    return orte_[zeile].Text(spalte);
}

void OrtTabelle::SetzeZelle(int spalte, int zeile, const QString& text)
{
    pruefe(spalte, zeile);
    Standort& ort = orte_[zeile];
    QString& zelle = ort.Text(spalte);
    if (zelle == text) return;
    zelle = text;
    // A text set here is the user's own, so this column's bit is cleared; for example, spalte 3
    // clears the bit with value 8.
    ort.fuellBlanks &= static_cast<quint8>(~(1u << spalte));
    // An empty cell above the hint pulls the hint down to its row.
    if (text.isEmpty()) ersteLeere_[spalte] = std::min(ersteLeere_[spalte], zeile);
    const QModelIndex i = index(zeile, spalte);
    emit dataChanged(i, i, kTextRollen);
}

void OrtTabelle::SpalteAnfuegen(int spalte, const QString& text)
{
    pruefe(spalte, 0);
    int& erste = ersteLeere_[spalte];
    while (erste < rowCount() && !orte_[erste].Text(spalte).isEmpty()) ++erste;
    if (erste >= rowCount()) return;
    // Storing " " makes the cell count as filled, so the next call moves on to a later row.
    SetzeZelle(spalte, erste, text.isEmpty() ? QStringLiteral(" ") : text);
    // The bit is set after SetzeZelle, because SetzeZelle clears it.
    if (text.isEmpty()) orte_[erste].fuellBlanks |= static_cast<quint8>(1u << spalte);
}

void OrtTabelle::NimmOrtAuf(int zeile, const Standort& ort, int felder)
{
    pruefe(0, zeile);
    Standort& ziel = orte_[zeile];
    felder = std::clamp(felder, 0, kSpalten);
    // Only the first felder columns are copied, and never the region column here, since the loop
    // stops below SpalteRegion.
    for (int spalte = 0; spalte < std::min<int>(felder, SpalteRegion); ++spalte) {
        const QString& text = ort.Text(spalte);
        const quint8 bit = static_cast<quint8>(1u << spalte);
        // A " " that stood for an empty field stays one.
        const bool leer = text.isEmpty() || (ort.FuellBlank(spalte) && text == QLatin1String(" "));
        ziel.Text(spalte) = leer ? QStringLiteral(" ") : text;
        ziel.fuellBlanks = static_cast<quint8>(leer ? (ziel.fuellBlanks | bit) : (ziel.fuellBlanks & ~bit));
    }
    // With felder 0 nothing changes and no signal goes out.
    if (felder == 0) return;
    // The region is an attribute of the place, read with its name.
    ziel.region = ort.region;
    emit dataChanged(index(zeile, 0), index(zeile, kSpalten - 1), kTextRollen);
}

Standort OrtTabelle::Ort(int zeile) const
{
    pruefe(0, zeile);
    return orte_[zeile];
}

QList<Standort> OrtTabelle::Orte() const { return orte_; }

void OrtTabelle::SetzeOrte(const QList<Standort>& orte)
{
    // Resizing first sends the insert or remove signals, so that the whole-table dataChanged below
    // covers exactly the new rows.
    SetRowCount(static_cast<int>(orte.size()));
    if (orte.isEmpty()) {
        orte_[0] = Standort{};
    } else {
        orte_ = orte;
    }
    // Any row may now hold an empty cell, so every hint goes back to 0.
    vergissLeere(0);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kSpalten - 1), kTextRollen);
}

QStringList OrtTabelle::Namen() const
{
    QStringList namen;
    namen.reserve(orte_.size());
    for (const Standort& o : orte_) namen.append(o.name);
    return namen;
}

void OrtTabelle::EntferneZeile(int zeile)
{
    pruefe(0, zeile);
    // The single row is kept, keeping the at-least-one-row rule.
    if (rowCount() == 1) return;
    beginRemoveRows(QModelIndex(), zeile, zeile);
    orte_.removeAt(zeile);
    endRemoveRows();
    vergissLeere(zeile);
}

void OrtTabelle::TauscheZeilen(int a, int b)
{
    pruefe(0, a);
    pruefe(0, b);
    if (a == b) return;
    std::swap(orte_[a], orte_[b]);
    // A swap can bring an empty cell into the upper row, so hints drop to that row.
    vergissLeere(std::min(a, b));
    emit dataChanged(index(std::min(a, b), 0), index(std::max(a, b), kSpalten - 1), kTextRollen);
}

int OrtTabelle::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : static_cast<int>(orte_.size()); }

int OrtTabelle::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kSpalten; }

QVariant OrtTabelle::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return orte_[index.row()].Text(index.column());
}

bool OrtTabelle::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    SetzeZelle(index.column(), index.row(), value.toString());
    return true;
}

QVariant OrtTabelle::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles come from the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titel[kSpalten] = {QT_TR_NOOP("Ort"), QT_TR_NOOP("Nord"), QT_TR_NOOP("Ost"),
                                                QT_TR_NOOP("Zone"), QT_TR_NOOP("Region")};
    if (section < 0 || section >= kSpalten) return {};
    return tr(titel[section]);
}

Qt::ItemFlags OrtTabelle::flags(const QModelIndex& index) const
{
    // Drops between rows land on the table itself (the invalid index).
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

bool OrtTabelle::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                          const QModelIndex& destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count < 1) return false;
    if (sourceRow < 0 || sourceRow + count > rowCount()) return false;
    if (destinationChild < 0 || destinationChild > rowCount()) return false;
    // beginMoveRows refuses a target inside the moved block, which also
    // covers the moves that would change nothing.
    if (!beginMoveRows(QModelIndex(), sourceRow, sourceRow + count - 1, QModelIndex(), destinationChild)) return false;
    const QList<Standort> block = orte_.mid(sourceRow, count);
    orte_.remove(sourceRow, count);
    // Once the block is taken out, a target below it moves up by count. With rows 0 to 5, moving
    // rows 1 and 2 before row 5 gives ziel 3 and the order 0,3,4,1,2,5.
    const int ziel = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i) orte_.insert(ziel + i, block[i]);
    // The lowest row touched is whichever comes first, the source or the target.
    vergissLeere(std::min(sourceRow, ziel));
    endMoveRows();
    return true;
}

Qt::DropActions OrtTabelle::supportedDragActions() const { return Qt::MoveAction; }

Qt::DropActions OrtTabelle::supportedDropActions() const { return Qt::MoveAction; }

QStringList OrtTabelle::mimeTypes() const { return {QString::fromLatin1(kMimeTyp)}; }

QMimeData* OrtTabelle::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty()) return nullptr;
    // A selected range of cells moves the rows it spans.
    int erste = rowCount(), letzte = -1;
    for (const QModelIndex& i : indexes) {
        erste = std::min(erste, i.row());
        letzte = std::max(letzte, i.row());
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Only the span is sent, so rows lying between the selected ones move too, and the data has
    // meaning only to this model.
    out << qint32(erste) << qint32(letzte - erste + 1);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimeTyp), bytes);
    return mime;
}

bool OrtTabelle::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&) const
{
    return action == Qt::MoveAction && data && data->hasFormat(QString::fromLatin1(kMimeTyp));
}

bool OrtTabelle::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                              const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent)) return false;
    QDataStream in(data->data(QString::fromLatin1(kMimeTyp)));
    qint32 erste = -1, anzahl = 0;
    in >> erste >> anzahl;
    // Short or damaged data is refused here.
    if (in.status() != QDataStream::Ok) return false;

    int vor;  // the rows are put before this row of the table as it is now
    if (parent.isValid())
        vor = parent.row() > erste ? parent.row() + 1 : parent.row();  // dropped on a row: take its place
    else
        vor = row < 0 ? rowCount() : row;
    // The result of moveRows is not checked: it tests the bounds itself, so an erste or anzahl out
    // of range simply moves nothing.
    moveRows(QModelIndex(), erste, anzahl, QModelIndex(), vor);
    // The move is done. Answering false keeps the view from treating this as
    // a move between two models, after which it would remove or clear the
    // dragged cells.
    return false;
}
