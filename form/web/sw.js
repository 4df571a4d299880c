"use strict";
// Keeps this version's files, so that the program opens and calculates
// with no network from the second visit on. Each version has its own copy,
// kept only once every file has come exactly as it was built: a file that
// differs (an older one from a cache on the way, an upload half done) fails
// the install, the version before goes on serving, and the next visit tries
// again. A newer version's worker takes over once its copy is whole, and
// the older copy is dropped.
const COPIA = "calculador-fechas " + self.registration.scope + " ";
const VERSION = COPIA + "@VERSION@";
// Each file with its digest. The page is kept as the folder's own address,
// which the first visit has just brought into the browser's cache.
const ARCHIVOS = @ARCHIVOS@;

// A file as it was built: the browser's copy where that is the one, else the
// server's. Kept as a plain response, not one that came through a redirect,
// which a browser refuses as the answer to a visit; its body is already
// decoded, so it no longer has the encoding and length it came with.
async function traer([archivo, digesto]) {
  let respuesta;
  try {
    respuesta = await fetch(new Request(archivo, { integrity: digesto }));
  } catch {
    respuesta = await fetch(new Request(archivo, { integrity: digesto, cache: "reload" }));
  }
  if (!respuesta.ok) {
    throw new Error(archivo + ": " + respuesta.status);
  }
  const cabeceras = new Headers(respuesta.headers);
  cabeceras.delete("Content-Encoding");
  cabeceras.delete("Content-Length");
  return new Response(await respuesta.blob(), { status: respuesta.status, headers: cabeceras });
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const respuestas = await Promise.all(ARCHIVOS.map(traer));
    const copia = await caches.open(VERSION);
    try {
      await Promise.all(respuestas.map((respuesta, i) => copia.put(ARCHIVOS[i][0], respuesta)));
    } catch (error) {
      await caches.delete(VERSION);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((nombres) => Promise.all(nombres
        .filter((nombre) => nombre.startsWith(COPIA) && nombre !== VERSION)
        .map((nombre) => caches.delete(nombre))))
      .then(() => self.clients.claim()));
});

// Answered from this version's copy alone, which is looked up, never made
// here: a copy the next version has just dropped stays dropped.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  const carpeta = new URL(self.registration.scope).pathname;
  const ruta = new URL(event.request.url).pathname;
  const pedido = ruta === carpeta || ruta === carpeta + "index.html" ? "./" : event.request;
  event.respondWith(
    caches.match(pedido, { cacheName: VERSION, ignoreSearch: true })
      .then((guardado) => guardado || fetch(event.request)));
});
