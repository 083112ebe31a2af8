/*
 * Checks how TsvTable::parse turns tab-separated bytes into rows of QVariants. The first line
 * names the columns, and each later line yields one row laid out in the order of the FieldDef list
 * rather than the file's column order. Each cell is read as its field's type: integer, string cut
 * to the field's width, date, or blob fetched through a loader given the cell's text. A cell
 * reading \N is null, and backslash escapes are decoded, with escapeCell as their inverse. An
 * optional TextPool must give the same values and reuse the characters of bytes it has read
 * before.
 */
#include "platform/TsvTable.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Name has a width of 10, which the cutting case relies on. The escape test shows that a width of
// 0 leaves a text whole.
const QVector<FieldDef> kFields{{"ID", FieldType::Integer, 0},
                                {"Name", FieldType::String, 10},
                                {"Day", FieldType::Date, 0},
                                {"Text", FieldType::Blob, 0}};

// The line is one data row placed after the fixed header, and field indexes kFields. PooledTsv
// ignores expected and compares against an unpooled parse instead.
struct CellCase {
    const char *line;
    int field;
    QVariant expected;
};

class TsvCell : public testing::TestWithParam<CellCase> {};

TEST_P(TsvCell, ReadsTheCellAsTheFieldType)
{
    const CellCase &c = GetParam();
    // The header follows kFields' order, so here a field index is also the column index.
    const QByteArray file = QByteArray("ID\tName\tDay\tText\n") + c.line + "\n";
    const auto rows = TsvTable::parse(
        file, kFields, [](const QString &name) { return QByteArray("blob:") + name.toUtf8(); });
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][c.field], c.expected);
    // Nullness is checked separately, so a \N cell (null) and an empty cell (empty string) are
    // told apart.
    EXPECT_EQ(rows[0][c.field].isNull(), c.expected.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TsvCell,
    testing::Values(CellCase{"7\tабв\t2014-09-01\t", 0, QVariant(7)},
                    CellCase{"7\tабв\t2014-09-01\t", 1, QVariant(QString("абв"))},
                    CellCase{"7\tабв\t2014-09-01\t", 2, QVariant(QDate(2014, 9, 1))},
                    CellCase{"7\t\\N\t\\N\t", 1, QVariant()},
                    CellCase{"7\t\t\\N\t", 1, QVariant(QString(""))},
                    CellCase{"7\ta\\tb\\r\\n\\\\\t\t", 1, QVariant(QString("a\tb\r\n\\"))},
                    CellCase{"7\tкороткий текст, що довший\t\t", 1,
                             QVariant(QString("короткий т"))},
                    CellCase{"7\tx\t\tstep.html", 3, QVariant(QByteArray("blob:step.html"))},
                    CellCase{"7\tтрейл \t\t", 1, QVariant(QString("трейл "))}));

TEST(TsvTable, MapsColumnsByHeaderNameAndLeavesMissingFieldsNull)
{
    // Columns are matched by name regardless of case ("name" matches Name), and the unknown Extra
    // column is dropped. The CR before the newline does not spoil the 3, and the final empty line
    // adds no row.
    const auto rows = TsvTable::parse("Extra\tname\tID\nz\tb\t3\r\n\n", kFields);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], QVariant(3));
    EXPECT_EQ(rows[0][1], QVariant(QString("b")));
    EXPECT_TRUE(rows[0][2].isNull());
}

TEST(TsvTable, EscapeIsTheInverseOfParsing)
{
    const QString text = "a\tb\nc\r\\d";
    // Escaping the tab, newline, CR and backslash and then parsing must give the original text
    // back.
    const QByteArray file = "Name\n" + TsvTable::escapeCell(text).toUtf8() + "\n";
    const QVector<FieldDef> fields{{"Name", FieldType::String, 0}};
    EXPECT_EQ(TsvTable::parse(file, fields)[0][0].toString(), text);
}

// Texts read through a pool: the same values as without one, laid out in one block, and the
// same characters again when the same bytes are read again.
class PooledTsv : public testing::TestWithParam<CellCase> {};

TEST_P(PooledTsv, ReadsEveryCellAsWithoutAPool)
{
    const CellCase &c = GetParam();
    const QByteArray file = QByteArray("ID\tName\tDay\tText\n") + c.line + "\n";
    TsvTable::TextPool pool;
    // The second reading goes through texts the pool already holds, and both readings must equal a
    // parse without a pool.
    for (int reading = 0; reading < 2; ++reading) {
        const auto rows = TsvTable::parse(file, kFields, {}, &pool);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0][c.field], TsvTable::parse(file, kFields)[0][c.field]) << reading;
    }
}

// The cases include multi-byte and broken UTF-8 bytes, so pooled decoding must match unpooled
// decoding on those too.
INSTANTIATE_TEST_SUITE_P(
    Cells, PooledTsv,
    testing::Values(CellCase{"7\tабв\t2014-09-01\t", 1, QVariant()},
                    CellCase{"7\t\\N\t\\N\t", 1, QVariant()}, CellCase{"7\t\t\\N\t", 1, QVariant()},
                    CellCase{"7\ta\\tb\t\t", 1, QVariant()},
                    CellCase{"7\tкороткий текст, що довший\t\t", 1, QVariant()},
                    CellCase{"7\tдім \xF0\x9F\x8F\xA0 і сад\t\t", 1, QVariant()},
                    CellCase{"7\tбитий \xD0 байт\t\t", 1, QVariant()}));

TEST(TsvTable, ReadingTheSameBytesAgainPointsAtTheSameCharacters)
{
    const QByteArray file = "ID\tName\n1\tКиїв\n2\tЛьвів\n3\tОдеса\n";
    TsvTable::TextPool pool;
    const auto first = TsvTable::parse(file, kFields, {}, &pool);
    const auto again = TsvTable::parse(file, kFields, {}, &pool);
    ASSERT_EQ(again.size(), 3);
    for (int row = 0; row < 3; ++row) {
        const QString a = first[row][1].toString();
        const QString b = again[row][1].toString();
        EXPECT_EQ(a, b);
        // Equal constData pointers show the second parse reuses the first parse's character
        // storage rather than copying it.
        EXPECT_EQ(a.constData(), b.constData()) << row;
    }
    // Other bytes read through the same pool get texts of their own.
    const QByteArray other = "ID\tName\n1\tХарків\n";
    EXPECT_EQ(TsvTable::parse(other, kFields, {}, &pool)[0][1].toString(), QString("Харків"));
    // Reading new bytes through the pool must not change texts it handed out earlier.
    EXPECT_EQ(first[2][1].toString(), QString("Одеса"));
}

} // namespace
