// Runs a list of requests through the tedious driver and prints what came
// back as JSON: result sets, counts, messages, output parameters, return status.
// Usage: node tedious_run.js PORT USER PASSWORD < requests.json
'use strict';
const { Connection, Request, TYPES } = require('tedious');

const [port, userName, password] = process.argv.slice(2);
const requests = JSON.parse(require('fs').readFileSync(0, 'utf8'));

function run(connection, job) {
  return new Promise((resolve) => {
    const out = { resultSets: [], counts: [], messages: [], outputs: {}, returnStatus: null, error: null };
    let current = null;
    const done = (err) => {
      if (err) out.error = { message: err.message, code: err.code || null, number: err.number || null };
      resolve(out);
    };
    const request = new Request(job.sql || job.proc, done);
    request.on('columnMetadata', (columns) => {
      current = { columns: columns.map((c) => c.colName), types: columns.map((c) => c.type.name), rows: [] };
      out.resultSets.push(current);
    });
    request.on('row', (columns) => {
      current.rows.push(columns.map((c) => (Buffer.isBuffer(c.value) ? c.value.toString('hex')
        : c.value instanceof Date ? c.value.toISOString() : c.value)));
    });
    request.on('doneInProc', (rowCount) => { if (rowCount !== undefined) out.counts.push(rowCount); });
    request.on('done', (rowCount) => { if (rowCount !== undefined) out.counts.push(rowCount); });
    request.on('returnValue', (name, value) => { out.outputs[name] = value; });
    request.on('doneProc', (rowCount, more, returnStatus) => {
      if (returnStatus !== undefined && out.returnStatus === null) out.returnStatus = returnStatus;
    });
    for (const p of job.params || []) {
      const add = p.output ? request.addOutputParameter.bind(request) : request.addParameter.bind(request);
      add(p.name, TYPES[p.type], p.value, p.options || {});
    }
    if (job.cancelAfterMs !== undefined) setTimeout(() => connection.cancel(), job.cancelAfterMs);
    if (job.proc) connection.callProcedure(request);
    else if (job.params) connection.execSql(request);
    else connection.execSqlBatch(request);
  });
}

const messages = [];
const connection = new Connection({
  server: '127.0.0.1',
  authentication: { type: 'default', options: { userName, password } },
  options: { port: Number(port), encrypt: false, trustServerCertificate: true, rowCollectionOnDone: false,
             connectTimeout: 30000, requestTimeout: 60000 },
});
connection.on('infoMessage', (m) => messages.push({ number: m.number, state: m.state, class: m.class, line: m.lineNumber,
                                                      proc: m.procName, message: m.message }));
connection.on('errorMessage', (m) => messages.push({ number: m.number, state: m.state, class: m.class, line: m.lineNumber,
                                                       proc: m.procName, message: m.message }));
connection.connect(async (err) => {
  if (err) {
    process.stdout.write(JSON.stringify({ login: { message: err.message, code: err.code }, messages }) + '\n');
    process.exit(0);
  }
  const results = [];
  for (const job of requests) {
    messages.length = 0;
    const r = await run(connection, job);
    r.messages = messages.slice();
    results.push(r);
  }
  process.stdout.write(JSON.stringify({ results }) + '\n');
  connection.close();
});
