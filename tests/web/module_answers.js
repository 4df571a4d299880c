"use strict";
// The module inside the built page, taken out and driven as the page's
// script drives it, answers what web_differential prints for the same
// seeded random boxes ("azar N"): the native build is the oracle. Then the
// same requests again must answer the same and leave the module's memory as
// it was, since each request frees what it took for the next to reuse; and
// room for more boxes than a module can hold is refused with the report of
// an unexpected error, not a crash.
//   node module_answers.js PAGE_FOLDER azar N
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const [folder, mode, count] = process.argv.slice(2);
if (mode !== "azar" || !(Number(count) > 0)) {
  console.error("uso: node module_answers.js CARPETA_DE_LA_PAGINA azar N");
  process.exit(2);
}
const page = fs.readFileSync(path.join(folder, "index.html"), "utf8");
const carried = page.match(/<script id="modulo" type="application\/octet-stream">([^<]*)<\/script>/)[1];
const compiled = new WebAssembly.Module(zlib.gunzipSync(Buffer.from(carried, "base64")));
const wasm = new WebAssembly.Instance(compiled, {
  env: { emscripten_notify_memory_growth: () => {} },
  wasi_snapshot_preview1: { proc_exit: () => { throw new Error("the module exited"); } },
}).exports;
wasm._initialize();

function answer(boxes) {
  const length = boxes.reduce((sum, box) => sum + box.length, 0);
  const room = wasm.espacioParaLasCajas(length);
  const units = new Uint16Array(wasm.memory.buffer, room, length);
  let i = 0;
  for (const box of boxes) {
    for (let j = 0; j < box.length; ++j) {
      units[i++] = box.charCodeAt(j);
    }
  }
  const kind = wasm.calcular(...boxes.map((box) => box.length));
  const said = new Uint16Array(wasm.memory.buffer, wasm.salida(), wasm.largoDeSalida());
  return String.fromCharCode(0x30 + kind, ...said);
}

// web_differential's boxes: xorshift32 from its seed, over its alphabet.
const ALPHABET = "00112233445566778899.,+-eE \t\u00a0x\u00e9";
function* randomBoxes(n) {
  let state = 20261209;
  const next = () => {
    state = (state ^ (state << 13)) >>> 0;
    state = (state ^ (state >>> 17)) >>> 0;
    state = (state ^ (state << 5)) >>> 0;
    return state;
  };
  for (let k = 0; k < n; ++k) {
    yield [0, 1, 2].map(() => {
      let box = "";
      for (let length = next() % 9; length > 0; --length) {
        box += ALPHABET[next() % ALPHABET.length];
      }
      return box;
    });
  }
}

const printable = (text) => text.replace(/[^\x20-\x7e]/g, (unit) => "\\u" + unit.charCodeAt(0).toString(16).padStart(4, "0"));

const first = [];
const lines = [];
for (const boxes of randomBoxes(Number(count))) {
  const said = answer(boxes);
  first.push(said);
  lines.push([...boxes, said].map(printable).join("|") + "|");
}
process.stdout.write(lines.join("\n") + "\n");

const grown = wasm.memory.buffer.byteLength;
let k = 0;
for (const boxes of randomBoxes(Number(count))) {
  if (answer(boxes) !== first[k++]) {
    console.error(`a second time, ${JSON.stringify(boxes)} answered ${JSON.stringify(answer(boxes))}`);
    process.exit(1);
  }
}
if (wasm.memory.buffer.byteLength !== grown) {
  console.error(`the same requests again grew the memory from ${grown} to ${wasm.memory.buffer.byteLength} bytes`);
  process.exit(1);
}
const UNEXPECTED = "Error inesperado: el programa se cerrar\u00e1.";
const room = wasm.espacioParaLasCajas(0x40000000);  // 2 GiB of UTF-16
const said = String.fromCharCode(...new Uint16Array(wasm.memory.buffer, wasm.salida(), wasm.largoDeSalida()));
if (room !== 0 || said !== UNEXPECTED) {
  console.error(`room for 2^30 units: ${room}, ${JSON.stringify(said)}`);
  process.exit(1);
}
