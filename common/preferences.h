#pragma once

#include "zoom.h"

#include <QByteArray>
#include <QByteArrayView>

// The user's preferences that the settings record has no room for: the zoom
// of the child windows' pictures and the shaped marks of the coloured
// listings. They live in a small text file in the user's configuration
// folder, in the form "[view]\nzoom=150\n[combinatorics]\nshapedMarks=true".
struct PreferenceValues
{
    Zoom zoom = Zoom();
    bool shapedMarks = false;

    friend bool operator==(const PreferenceValues &, const PreferenceValues &) = default;

    // The values a text gives, each checked against its range: the zoom
    // must be one of its steps, written in decimal digits, and the marks'
    // switch "true" or "false". What is missing, malformed or out of range
    // keeps its default.
    static PreferenceValues fromText(QByteArrayView text);
    QByteArray toText() const;
};

// The preferences as the windows see them, through their host. The frame
// owns the one that reads and writes the file; this base keeps the values
// in memory alone, as a test's host does.
class Preferences
{
public:
    Preferences() = default;
    explicit Preferences(const PreferenceValues &values)
        : m_values(values)
    {
    }
    virtual ~Preferences() = default;

    Preferences(const Preferences &) = delete;
    Preferences &operator=(const Preferences &) = delete;

    const PreferenceValues &values() const { return m_values; }
    Zoom zoom() const { return m_values.zoom; }
    void setZoom(Zoom zoom);
    bool shapedMarks() const { return m_values.shapedMarks; }
    void setShapedMarks(bool shaped);

protected:
    // Called after each change, to keep the values.
    virtual void keep(const PreferenceValues &) {}
    void replaceValues(const PreferenceValues &values) { m_values = values; }

private:
    void change(const PreferenceValues &values);

    PreferenceValues m_values;
};
