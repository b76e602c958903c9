// The program's one in-memory list of places: row r is place r, the four
// columns are name, north, east and zone. The places editor shows it in its
// table view; the main window's place box holds a copy of column 0.
#pragma once

#include "standort.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <array>

class OrtTabelle : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSpalten = 4;
    enum Spalte { SpalteName = 0, SpalteNord = 1, SpalteOst = 2, SpalteZone = 3 };

    explicit OrtTabelle(QObject* parent = nullptr);

    // Always at least one row: a count of 0 or less gives 1. Rows that come
    // back after a smaller count are empty: the position command fills the
    // row it adds through SpalteAnfuegen and relies on that.
    int RowCount() const { return static_cast<int>(zeilen_.size()); }
    void SetRowCount(int anzahl);

    // Out-of-range cells throw EListError.
    QString Zelle(int spalte, int zeile) const;
    void SetzeZelle(int spalte, int zeile, const QString& text);

    // Puts the text into the first cell of the column whose text is empty;
    // an empty text is stored as " " so that the cell counts as filled. With
    // no empty cell the text is dropped. The row count never changes here.
    void SpalteAnfuegen(int spalte, const QString& text);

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

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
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
    using Zeile = std::array<QString, kSpalten>;
    void pruefe(int spalte, int zeile) const;
    static Zeile zeileAus(const Standort& o);

    QList<Zeile> zeilen_;
};
