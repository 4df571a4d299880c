/*
 * Two calls from the page's script share the buffers below and must come in order:
 * espacioParaLasCajas sizes cajas, the script writes the day, month and year texts into it one
 * after another, and calcular cuts them apart by their lengths, hands them to the request through
 * FormularioDeLaPagina and leaves its answer in salida_. salida and largoDeSalida then let the
 * script read that answer. Nothing here is thrown past the module's edge: each call runs inside
 * atTheBoundary, whose second lambda puts kUnexpectedError into salida_.
 */
#include "form/web/pagina.hpp"

#include <string>
#include <string_view>

#include "calc/calcular.hpp"
#include "calc/formulario.hpp"
#include "form/at_the_boundary.hpp"
#include "form/calcular_o_informar.hpp"
#include "form/error_report_text.hpp"

namespace {

// The boxes' views point into this, so it must not change while a call to calcular is running.
std::u16string cajas;    // the texts of the day, month and year boxes, one after another
std::u16string salida_;  // what the page is to show

// The page's three boxes and its result line, as the request reads and
// writes them.
class FormularioDeLaPagina final : public calc::Formulario {
public:
    FormularioDeLaPagina(std::u16string_view dia, std::u16string_view mes, std::u16string_view anio)
        : dia_(dia), mes_(mes), anio_(anio)
    {
    }

    // Returns copies, so nothing the request keeps points into cajas.
    [[nodiscard]] std::u16string textoDeAnio() const override { return std::u16string(anio_); }
    [[nodiscard]] std::u16string textoDeMes() const override { return std::u16string(mes_); }
    [[nodiscard]] std::u16string textoDeDia() const override { return std::u16string(dia_); }
    void mostrarSalida(std::u16string_view texto) override { salida_ = texto; }

private:
    // Views into cajas; they are valid only within the calcular call that made them.
    std::u16string_view dia_;
    std::u16string_view mes_;
    std::u16string_view anio_;
};

}  // namespace

extern "C" {

char16_t* espacioParaLasCajas(std::int32_t unidades)
{
    char16_t* espacio = nullptr;
    form1::atTheBoundary(
        [&] {
            // A negative count gives an empty buffer; if the assign throws, espacio stays null.
            cajas.assign(static_cast<std::size_t>(unidades < 0 ? 0 : unidades), u'\0');
            espacio = cajas.data();
        },
        [] { salida_ = form1::kUnexpectedError; });
    return espacio;
}

Respuesta calcular(std::int32_t largoDia, std::int32_t largoMes, std::int32_t largoAnio)
{
    // Called from the page's script: nothing may be thrown past here.
    Respuesta respuesta = Respuesta::kResultado;
    form1::atTheBoundary(
        [&] {
            const std::u16string_view textos(cajas);
            // substr shortens a count to what is left, so lengths that overrun the buffer shorten
            // the later texts instead of throwing. For example, "12052024" with lengths 2, 2 and 4
            // gives "12", "05" and "2024".
            const auto dia = textos.substr(0, static_cast<std::size_t>(largoDia));
            const auto mes = textos.substr(dia.size(), static_cast<std::size_t>(largoMes));
            const auto anio = textos.substr(dia.size() + mes.size(), static_cast<std::size_t>(largoAnio));
            FormularioDeLaPagina form(dia, mes, anio);
            form1::calcularOInformar(form, calc::CmdCalcular_Click, [&](const runtime::RuntimeError& error) {
                salida_ = form1::reportText(error);
                respuesta = Respuesta::kInforme;
            });
        },
        [&] {
            salida_ = form1::kUnexpectedError;
            respuesta = Respuesta::kErrorInesperado;
        });
    return respuesta;
}

const char16_t* salida()
{
    // Valid only until the next call that changes salida_.
    return salida_.c_str();
}

std::int32_t largoDeSalida()
{
    return static_cast<std::int32_t>(salida_.size());
}
}
