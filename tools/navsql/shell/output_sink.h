// The shell's output: text gathered in a stream and written to a device in
// the output code page each time it is flushed.
#pragma once

#include <QIODevice>
#include <QString>
#include <QTextStream>

namespace navsql {

class OutputSink {
public:
    OutputSink(QIODevice &device, int codePage);
    OutputSink(const OutputSink &) = delete;
    OutputSink &operator=(const OutputSink &) = delete;

    QTextStream &text() { return m_text; }
    // Writes what was gathered; false with the device's error when it cannot.
    bool flush(QString *error);

private:
    QIODevice &m_device;
    int m_codePage;
    QString m_buffer;
    QTextStream m_text;
};

} // namespace navsql
