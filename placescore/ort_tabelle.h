// The program's one in-memory list of places: row r is place r, the five
// columns are name, north, east, zone and region. The places editor shows it in its
// table view; the main window's place box holds a copy of column 0.
#pragma once

#include "standort.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

class OrtTabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSpalten = Standort::kFelder;
    enum Spalte { SpalteName = 0, SpalteNord = 1, SpalteOst = 2, SpalteZone = 3, SpalteRegion = 4 };

    explicit OrtTabelle(QObject* parent = nullptr);

    // Always at least one row (rowCount() below): a count of 0 or less gives
    // 1. Rows that come back after a smaller count are empty: the position
    // command fills the row it adds through SpalteAnfuegen and relies on that.
    void SetRowCount(int anzahl);

    // Out-of-range cells throw EListError.
    QString Zelle(int spalte, int zeile) const;
    void SetzeZelle(int spalte, int zeile, const QString& text);

    // Puts the text into the first cell of the column whose text is empty;
    // an empty text is stored as " " so that the cell counts as filled, and
    // marked as standing for an empty field (Standort::fuellBlanks). With
    // no empty cell the text is dropped. The row count never changes here.
    void SpalteAnfuegen(int spalte, const QString& text);

    // The one way a place from outside the editor (the places file, the
    // default place, the converter's take-over) enters the table: its first
    // `felder` fields go into the cells of row `zeile`, each empty text as
    // " " like SpalteAnfuegen does (and marked so), so that the row is this
    // place's own and no value lands in another place's empty cell; a cell
    // set through SetzeZelle loses the mark. The region comes along
    // with the name, as it is: an empty one means the place has none.
    void NimmOrtAuf(int zeile, const Standort& ort, int felder = Standort::kFelder);

    Standort Ort(int zeile) const;
    QList<Standort> Orte() const;
    // Replaces texts, order and count (at least one row) without resetting the
    // model, so that the views keep their column widths.
    void SetzeOrte(const QList<Standort>& orte);
    QStringList Namen() const;

    // Takes the row out and moves the rows below it up; the only row of the
    // table is kept as it is.
    void EntferneZeile(int zeile);
    void TauscheZeilen(int a, int b);

    // QAbstractTableModel. The row count is the table's own as well; final,
    // so that the table's own calls need no virtual dispatch.
    int rowCount(const QModelIndex& parent = QModelIndex()) const final;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    // Dragging rows inside the table view.
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    static const char* const kMimeTyp;

private:
    void pruefe(int spalte, int zeile) const;
    void vergissLeere(int abZeile);

    QList<Standort> orte_;
    // For each column a row above which no cell of it is empty, so that
    // filling a column cell by cell does not scan it from row 0 each time.
    int ersteLeere_[kSpalten] = {};
};
