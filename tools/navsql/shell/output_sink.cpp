// Encoding and writing the shell's output.
#include "navsql/shell/output_sink.h"

#include "navsql/shell/script_encoding.h"

#include <QFileDevice>

namespace navsql {

OutputSink::OutputSink(QIODevice &device, int codePage)
    : m_device(device), m_codePage(codePage), m_text(&m_buffer)
{
}

bool OutputSink::flush(QString *error)
{
    m_text.flush();
    const QByteArray bytes = encodeOutput(m_buffer, m_codePage);
    m_buffer.clear();
    bool ok = m_device.write(bytes) == bytes.size();
    if (auto *file = qobject_cast<QFileDevice *>(&m_device))
        ok = file->flush() && ok;
    if (!ok)
        *error = m_device.errorString();
    return ok;
}

} // namespace navsql
