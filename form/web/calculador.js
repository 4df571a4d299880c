"use strict";
// The window's behaviour in the page. The request is the program's own,
// compiled to WebAssembly; this script hands it the boxes' texts and shows
// what it answers. The module comes gzipped at the page's end, in the same
// download, after this script: the form takes typing before it has all
// come, and a request made before the module is ready is answered as soon
// as it is.
(() => {
  const RESULTADO = 0;
  const INFORME = 1;
  const ERROR_INESPERADO = 2;

  const formulario = document.getElementById("Form1");
  const cajas = ["txtDia", "txtmes", "txtanio"].map((id) => document.getElementById(id));
  const salida = document.getElementById("lblsalida");
  const salir = document.getElementById("cmdsalir");
  const informe = document.getElementById("informe");
  const textoDelInforme = document.getElementById("informe-texto");
  const aceptar = document.getElementById("aceptar");
  const principal = document.getElementById("principal");
  const terminado = document.getElementById("terminado");

  const importaciones = {
    // Each use of the memory takes its buffer anew, so growth needs no news.
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: { proc_exit: () => { throw new Error("el módulo terminó"); } },
  };
  // Said instead of any answer where the module cannot run: the module
  // travels inside the page, so the connection is never what failed.
  const NO_PUEDE = "Este navegador no puede ejecutar el programa. "
    + "Ábralo en una versión más reciente de Chrome, Edge, Firefox o Safari.";
  const puede = typeof WebAssembly === "object" && typeof DecompressionStream === "function"
    && typeof HTMLDialogElement === "function" && typeof HTMLDialogElement.prototype.showModal === "function";
  const modulo = new Promise((leida) => document.addEventListener("DOMContentLoaded", leida, { once: true }))
    .then(() => {
      if (!puede) {
        throw new Error(NO_PUEDE);
      }
      const texto = atob(document.getElementById("modulo").textContent);
      const comprimido = new Blob([Uint8Array.from(texto, (letra) => letra.charCodeAt(0))]);
      return new Response(comprimido.stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
    })
    .then((bytes) => WebAssembly.instantiate(bytes, importaciones))
    .then(({ instance }) => {
      instance.exports._initialize();
      return instance.exports;
    });
  modulo.catch(() => mostrarSalida(NO_PUEDE));

  // One request after another, in the order they were made, each answered
  // once the report of the one before has closed. A request that fails in
  // the page itself is said, and the next one is answered as ever.
  let anterior = Promise.resolve();

  function pedir(textos) {
    anterior = anterior
      .then(() => modulo)
      .then((exports) => responder(exports, textos), () => avisar(NO_PUEDE))
      .catch((error) => avisar("La página no pudo responder (" + String(error) + "). Puede volver a pedirlo."));
  }

  function responder(exports, textos) {
    const largo = textos.reduce((suma, texto) => suma + texto.length, 0);
    const espacio = exports.espacioParaLasCajas(largo);
    if (espacio === 0) {
      return informar(leerSalida(exports), terminar);
    }
    const unidades = new Uint16Array(exports.memory.buffer, espacio, largo);
    let i = 0;
    for (const texto of textos) {
      for (let j = 0; j < texto.length; ++j) {
        unidades[i++] = texto.charCodeAt(j);
      }
    }
    const respuesta = exports.calcular(...textos.map((texto) => texto.length));
    const texto = leerSalida(exports);
    if (respuesta === RESULTADO) {
      mostrarSalida(texto);
      return undefined;
    }
    return informar(texto, respuesta === ERROR_INESPERADO ? terminar : undefined);
  }

  function leerSalida(exports) {
    return String.fromCharCode(...new Uint16Array(exports.memory.buffer, exports.salida(), exports.largoDeSalida()));
  }

  // A screen reader speaks a live region's text when it is put there, and
  // the same text written over itself is no change: the same result again
  // is first replaced by a blank, and written half a second later, far enough
  // apart for a reader to take it as news of its own (docs/pantallas.md).
  let escritura = 0;
  function mostrarSalida(texto) {
    const esta = ++escritura;
    if (salida.textContent !== texto) {
      salida.textContent = texto;
      return;
    }
    salida.textContent = "\u00a0";
    setTimeout(() => {
      if (esta === escritura) {
        salida.textContent = texto;
      }
    }, 500);
  }

  // The report of a run-time error, modal as the window's message box.
  // Enter, Esc or "Aceptar" close it, and the focus goes back where it was;
  // what it gives is kept until then. Throws where the browser cannot show it.
  function informar(texto, despues) {
    const foco = document.activeElement;
    textoDelInforme.textContent = texto;
    informe.showModal();
    aceptar.focus();
    return new Promise((cerrado) => informe.addEventListener("close", () => {
      if (despues) {
        despues();
      } else if (foco) {
        foco.focus();
      }
      cerrado();
    }, { once: true }));
  }

  // A failure of the page itself, in the report or, where that is what
  // failed, in the result line.
  function avisar(texto) {
    try {
      return informar(texto);
    } catch {
      mostrarSalida(texto);
      return undefined;
    }
  }
  aceptar.addEventListener("click", () => informe.close());

  // A page cannot always close itself: an installed app's window closes, a
  // browser tab that came from elsewhere stays, and then says the program
  // has ended.
  function terminar() {
    window.close();
    principal.hidden = true;
    terminado.hidden = false;
    terminado.querySelector("h1").focus();
  }

  formulario.addEventListener("submit", (event) => {
    event.preventDefault();
    pedir(cajas.map((caja) => caja.value));
  });
  salir.addEventListener("click", terminar);
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !informe.open && !principal.hidden) {
      event.preventDefault();
      terminar();
    }
  });

  // The offline copy is made once the module is in, so that on a slow link
  // the first visit's own downloads come first. A later visit asks for a
  // newer version itself: a browser should at every visit, and Firefox, on
  // a busy machine, now and then did not.
  if ("serviceWorker" in navigator) {
    const guardar = () => navigator.serviceWorker.register("sw.js")
      .then((registro) => navigator.serviceWorker.controller && registro.update())
      .catch(() => {});
    modulo.then(guardar, guardar);
  }
})();
