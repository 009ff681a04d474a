/*
 * Reads and writes the small preferences text and keeps the values in memory. Each setter builds a
 * full copy of the values and passes it to change(), which stores it and calls keep() only when
 * something differs.
 */
#include "preferences.h"

namespace {

constexpr QByteArrayView ZoomSection("view");
constexpr QByteArrayView ZoomName("zoom");
constexpr QByteArrayView MarksSection("combinatorics");
constexpr QByteArrayView MarksName("shapedMarks");
// A step as the program writes it: its decimal digits, no sign, no leading
// zero. "4294967696" must not wrap to a step.
std::optional<Zoom> zoomOf(QByteArrayView text)
{
    for (const int step : Zoom::Steps) {
        if (text == QByteArrayView(QByteArray::number(step)))
            return Zoom(step);
    }
    return std::nullopt;
}

std::optional<bool> switchOf(QByteArrayView text)
{
    if (text == QByteArrayView("true"))
        return true;
    if (text == QByteArrayView("false"))
        return false;
    return std::nullopt;
}

} // namespace

PreferenceValues PreferenceValues::fromText(QByteArrayView text)
{
    PreferenceValues values;
    QByteArrayView section;
    // Each pass takes one line, trimmed; a last line without a newline ends the text. Sections and
    // names compare exactly, so their case matters.
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView line = (end < 0 ? text : text.first(end)).trimmed();
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        // A bracketed line opens a section until the next one; lines before any section have an
        // empty section and are ignored.
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArrayView name = line.first(equals).trimmed();
        const QByteArrayView value = line.sliced(equals + 1).trimmed();
        // A later line for the same name overrides an earlier one, and a malformed later value
        // resets to the default: "zoom=150" then "zoom=abc" under [view] give Zoom().
        if (section == ZoomSection && name == ZoomName) {
            values.zoom = zoomOf(value).value_or(Zoom());
        } else if (section == MarksSection && name == MarksName) {
            values.shapedMarks = switchOf(value).value_or(false);
        }
    }
    return values;
}

QByteArray PreferenceValues::toText() const
{
    return QByteArray("[combinatorics]\n") + MarksName.toByteArray() + '=' + (shapedMarks ? "true" : "false")
        + "\n\n[view]\n" + ZoomName.toByteArray() + '=' + QByteArray::number(zoom.percent()) + '\n';
}

void Preferences::setZoom(Zoom zoom)
{
    PreferenceValues values = m_values;
    values.zoom = zoom;
    change(values);
}

void Preferences::setShapedMarks(bool shaped)
{
    PreferenceValues values = m_values;
    values.shapedMarks = shaped;
    change(values);
}

void Preferences::change(const PreferenceValues &values)
{
    // Unchanged values are not passed to keep(), so setting the same zoom twice calls it once.
    if (values == m_values)
        return;
    m_values = values;
    keep(m_values);
}
