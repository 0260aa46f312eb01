#pragma once
// One field of a recordset's current row, or of its edit buffer between AddNew/Edit and
// Update. A Field is a light handle: it stays usable while its recordset is open.

#include <QDate>
#include <QString>
#include <QVariant>

#include <string>

namespace dao {

enum class FieldType { Boolean, Integer, Long, Counter, Double, Date, Text, Memo };

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 50;  // characters, for Text
};

class RecordsetImpl;

class Field {
  public:
    QString Name() const;
    FieldType Type() const;
    int Size() const;  // declared characters of a Text field; 0 when unlimited
    // Null is an invalid QVariant. Text fields give QString, dates QDate, numbers int/double,
    // Yes/No fields bool.
    QVariant Value() const;
    bool IsNull() const;
    // The value as text; Null gives "", a date gives "yyyy-MM-dd".
    QString Text() const;
    // Appends Text() to out. A forward-only recordset decodes the stored text straight into
    // out, so that a row built from several fields costs no string of its own per field.
    void AppendText(QString& out) const;
    // Appends Text() in UTF-8 to out (valid UTF-8). A forward-only recordset copies the stored
    // bytes when they are that text already, so that a list loaded from many thousand rows
    // needs no QString per row.
    void AppendUtf8(std::string& out) const;
    // Value().toInt(), which a forward-only recordset reads without a variant.
    int IntValue() const;
    // Value().toDate(), the same.
    QDate DateValue() const;
    // Only between AddNew/Edit and Update. Throws FieldTooSmall for a text longer than Size(),
    // TypeConversion for a value the field's type cannot hold; nothing is written until Update.
    void SetValue(const QVariant& value);
    Field& operator=(const QVariant& value) {
        SetValue(value);
        return *this;
    }
    // True when the text would fit this field (always true for non-text fields).
    bool Fits(const QString& text) const;

  private:
    friend class RecordsetImpl;
    Field(RecordsetImpl* owner, int column) : owner_(owner), column_(column) {}
    RecordsetImpl* owner_;
    int column_;
};

}  // namespace dao
