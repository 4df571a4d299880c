// Writes the page's folder from the window's table and the templates beside
// this file, so that the form is in the HTML before any script runs and
// nothing of the window is typed twice:
//   index.html            the window as a form, its style and script inline
//                         and named by digest in its Content-Security-Policy,
//                         and at its end the module, gzipped, so that a
//                         slow link brings the program in one round trip
//   manifest.webmanifest  what an installed app is called and looks like
//   icons/                the app's icons, from the program's own
//   sw.js                 the worker that keeps this version for offline use
// and DEPFILE, every file it read, for the build to know when to run again.
//   make_page SOURCE ICONS OUT MODULE DEPFILE

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/error_report_text.hpp"
#include "form/form1_layout.hpp"
#include "form/web/base64.hpp"
#include "form/web/sha256.hpp"

namespace {

using form1::Control;
using form1::Kind;

// The icons in the folder, and where each comes from among the program's.
struct Icono {
    std::string_view nombre;
    std::string_view fuente;
};
constexpr std::array<Icono, 4> kIconos = {{{"icons/32.png", "32x32/calculador-fechas.png"},
                                           {"icons/192.png", "web/192.png"},
                                           {"icons/512.png", "web/512.png"},
                                           {"icons/maskable-512.png", "web/maskable-512.png"}}};

std::string leer(const std::string& ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        throw std::runtime_error("no se puede leer " + ruta);
    }
    return {std::istreambuf_iterator<char>(archivo), {}};
}

void escribir(const std::string& ruta, std::string_view texto)
{
    std::ofstream archivo(ruta, std::ios::binary);
    archivo << texto;
    if (!archivo.flush()) {
        throw std::runtime_error("no se puede escribir " + ruta);
    }
}

// Every place of a template's marker, which it must have.
std::string reemplazar(std::string texto, std::string_view marca, std::string_view por)
{
    auto donde = texto.find(marca);
    if (donde == std::string::npos) {
        throw std::runtime_error("falta la marca " + std::string(marca));
    }
    for (; donde != std::string::npos; donde = texto.find(marca, donde + por.size())) {
        texto.replace(donde, marca.size(), por);
    }
    return texto;
}

// The table's texts are UTF-16 and all within the first plane.
std::string utf8(std::u16string_view texto)
{
    std::string bytes;
    for (const char16_t c : texto) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

std::string html(std::u16string_view texto)
{
    std::string escapado;
    for (const char c : utf8(texto)) {
        switch (c) {
            case '&': escapado += "&amp;"; break;
            case '<': escapado += "&lt;"; break;
            case '>': escapado += "&gt;"; break;
            case '"': escapado += "&quot;"; break;
            default: escapado += c;
        }
    }
    return escapado;
}

// A caption without its "&", the letter after it underlined as the access key.
struct Titulo {
    std::string marcado;
    char tecla = 0;
};

Titulo titulo(std::u16string_view caption)
{
    const auto amp = caption.find(u'&');
    if (amp == std::u16string_view::npos || amp + 1 == caption.size()) {
        return {html(caption)};
    }
    const char16_t letra = caption[amp + 1];
    return {html(caption.substr(0, amp)) + "<span class=\"tecla\">" + html(caption.substr(amp + 1, 1)) + "</span>" +
                html(caption.substr(amp + 2)),
            static_cast<char>(letra >= u'A' && letra <= u'Z' ? letra - u'A' + u'a' : letra)};
}

std::string numero(double valor)
{
    std::ostringstream texto;
    texto << valor;
    return texto.str();
}

// Twips and points as CSS lengths at 96 dots per inch, 16 pixels to the
// rem, the browser's default text size.
std::string rem(int twips)
{
    return numero(twips / (kTwipsPerInch / 96.0 * 16)) + "rem";
}

// The inline style and script without their comments and indentation,
// which only the developers read: fewer bytes on a slow link. Only what is
// surely a comment goes: lines of their own that open with // or /* (up to
// the line that closes it with */). A text it could change otherwise, with a
// template literal or a line continued by a backslash, or with code after a
// comment's close on the same line, is refused.
std::string sinComentarios(std::string_view texto, std::string_view nombre)
{
    if (texto.find('`') != std::string_view::npos || texto.find("\\\n") != std::string_view::npos) {
        throw std::runtime_error(std::string(nombre) +
                                 ": una cadena de varias líneas; no se le quitan los comentarios");
    }
    std::string limpio;
    bool enComentario = false;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
        std::string_view linea = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        linea.remove_prefix(std::min(linea.find_first_not_of(' '), linea.size()));
        if (enComentario || linea.starts_with("/*")) {
            const auto cierre = linea.find("*/");
            enComentario = cierre == std::string_view::npos;
            if (!enComentario && cierre + 2 != linea.size()) {
                throw std::runtime_error(std::string(nombre) +
                                         ": código tras el cierre de un comentario: " + std::string(linea));
            }
            continue;
        }
        if (!linea.empty() && !linea.starts_with("//")) {
            limpio.append(linea).push_back('\n');
        }
    }
    return limpio;
}

std::string digestoCsp(std::string_view contenido)
{
    return "'sha256-" + web::base64(web::sha256(contenido)) + "'";
}

std::string casilla(const Control& caja, bool primera)
{
    std::string texto = "<div class=\"casilla\">";
    if (const auto rotulo = form1::captionFor(caja.id)) {
        const Control& label = form1::control(*rotulo);
        texto += "<label id=\"" + std::string(label.name) + "\" for=\"" + std::string(caja.name) + "\">" +
                 html(label.caption) + "</label>";
    }
    texto += "<input id=\"" + std::string(caja.name) + "\" name=\"" + std::string(caja.name) +
             "\" type=\"text\" inputmode=\"numeric\" autocomplete=\"off\" spellcheck=\"false\"";
    if (caja.maxLength > 0) {
        texto += " maxlength=\"" + std::to_string(caja.maxLength) + "\"";
    }
    if (primera) {
        texto += " autofocus";
    }
    return texto + "></div>\n";
}

std::string boton(const Control& control)
{
    const Titulo t = titulo(control.caption);
    std::string texto =
        "<button id=\"" + std::string(control.name) + "\" type=\"" + (control.isDefault ? "submit" : "button") + "\"";
    // The browser tells a screen reader the access key with its own
    // modifiers, which differ between browsers and systems.
    if (t.tecla != 0) {
        texto += std::string(" accesskey=\"") + t.tecla + "\"";
    }
    return texto + ">" + t.marcado + "</button>\n";
}

// The controls in the order the focus moves, each caption just before the
// box it names, so that the eye, the Tab key and a screen reader meet them
// in the same order.
std::string controles()
{
    std::string texto;
    bool primera = true;
    for (const form1::Id id : form1::tabOrder()) {
        const Control& control = form1::control(id);
        switch (control.kind) {
            case Kind::TextBox:
                texto += casilla(control, primera);
                primera = false;
                break;
            case Kind::CommandButton:
                texto += boton(control);
                primera = false;
                break;
            case Kind::ResultLine:
                texto += "<output id=\"" + std::string(control.name) +
                         "\" aria-live=\"polite\" aria-atomic=\"true\"></output>\n";
                break;
            case Kind::Label:
                if (!control.captionOf) {
                    texto += "<p id=\"" + std::string(control.name) + "\">" + html(control.caption) + "</p>\n";
                }
                break;
        }
    }
    return texto;
}

std::string fuente(const form1::Font& f)
{
    return "font-family: \"" + utf8(f.family) +
           "\", Tahoma, sans-serif; font-size: " + numero(f.points / 72 * 96 / 16) + "rem;";
}

// Each control at its place in the window, its own font where it has one.
std::string lugares()
{
    std::string texto = "#Form1 { width: " + rem(form1::kClientWidth) + "; height: " + rem(form1::kClientHeight) +
                        "; " + fuente(form1::kFormFont) + " }\n";
    for (const Control& control : form1::kControls) {
        const TwipRect& r = control.place;
        texto += "  #Form1 #" + std::string(control.name) + " { left: " + rem(r.left) + "; top: " + rem(r.top) +
                 "; width: " + rem(r.width) + "; height: " + rem(r.height) + ";" +
                 (control.ownFont ? " " + fuente(form1::kControlFont) : std::string()) + " }\n";
    }
    return texto;
}

std::string pagina(const std::string& fuentes, const std::string& modulo)
{
    const std::string estilo =
        sinComentarios(reemplazar(leer(fuentes + "/calculador.css"), "/* @CONTROLES@ */", lugares()), "calculador.css");
    const std::string guion = sinComentarios(leer(fuentes + "/calculador.js"), "calculador.js");
    const std::string csp = "default-src 'none'; script-src " + digestoCsp(guion) + " 'wasm-unsafe-eval'; style-src " +
                            digestoCsp(estilo) +
                            "; img-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; "
                            "form-action 'none'";
    std::string texto = leer(fuentes + "/index.html");
    texto = reemplazar(texto, "@TITULO@", html(form1::kTitle));
    texto = reemplazar(texto, "@ACEPTAR@", html(form1::kReportButton));
    texto = reemplazar(texto, "@CSP@", csp);
    texto = reemplazar(texto, "@CONTROLES@", controles());
    texto = reemplazar(texto, "@ESTILO@", estilo);
    texto = reemplazar(texto, "@GUION@", guion);
    return reemplazar(texto, "@MODULO@", web::base64(leer(modulo)));
}

std::string manifiesto(const std::string& fuentes)
{
    return reemplazar(leer(fuentes + "/manifest.webmanifest"), "@TITULO@", utf8(form1::kTitle));
}

// The worker, named after everything it keeps, each file with its digest
// for the browser to check: a version that changes a byte of any of them is
// a new worker, which the browser then installs.
std::string trabajador(const std::string& fuentes, const std::string& destino)
{
    std::vector<std::pair<std::string, std::string>> archivos = {{"./", "index.html"},
                                                                 {"manifest.webmanifest", "manifest.webmanifest"}};
    for (const Icono& icono : kIconos) {
        archivos.emplace_back(icono.nombre, icono.nombre);
    }
    const std::string carpeta = destino + "/";
    std::string todo;
    std::string lista;
    for (const auto& [direccion, archivo] : archivos) {
        const std::string contenido = leer(carpeta + archivo);
        lista += std::string(lista.empty() ? "[\n" : ",\n") + "  [\"" + direccion + "\", \"sha256-" +
                 web::base64(web::sha256(contenido)) + "\"]";
        todo.append(archivo).append(1, '\n').append(contenido);
    }
    return reemplazar(reemplazar(leer(fuentes + "/sw.js"), "@VERSION@", web::hex(web::sha256(todo)).substr(0, 16)),
                      "@ARCHIVOS@", lista + "\n]");
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv, argv + argc);
        if (args.size() != 6) {
            std::cerr << "uso: make_page FUENTES ICONOS DESTINO MODULO DEPFILE\n";
            return 2;
        }
        const std::string& fuentes = args[1];
        const std::string& iconos = args[2];
        const std::string& destino = args[3];
        std::filesystem::create_directories(destino + "/icons");
        std::string leidos = destino + "/index.html:";
        for (const Icono& icono : kIconos) {
            const std::string fuente = iconos + "/" + std::string(icono.fuente);
            std::filesystem::copy_file(fuente, destino + "/" + std::string(icono.nombre),
                                       std::filesystem::copy_options::overwrite_existing);
            leidos += " " + fuente;
        }
        escribir(destino + "/index.html", pagina(fuentes, args[4]));
        escribir(destino + "/manifest.webmanifest", manifiesto(fuentes));
        escribir(destino + "/sw.js", trabajador(fuentes, destino));
        for (const char* plantilla :
             {"index.html", "manifest.webmanifest", "sw.js", "calculador.css", "calculador.js"}) {
            leidos += " " + fuentes + "/" + plantilla;
        }
        escribir(args[5], leidos + " " + args[4] + "\n");
    } catch (const std::exception& error) {
        std::cerr << "make_page: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
