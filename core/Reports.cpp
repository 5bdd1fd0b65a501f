#include "Reports.h"

#include <stdexcept>

#include <boost/math/policies/error_handling.hpp>

#include "Utf8.h"

namespace reports {

std::exception_ptr AsProgramFault(std::exception_ptr error)
{
    // Boost.Math reports through the standard exceptions by default: overflow
    // (a pole reached, a value beyond the format) as std::overflow_error, a
    // value outside the domain as std::domain_error, a series that does not
    // converge as its evaluation_error, a value it cannot round as its
    // rounding_error.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::overflow_error&) {
        return std::make_exception_ptr(EOverflow());
    } catch (const std::domain_error&) {
        return std::make_exception_ptr(EInvalidOp());
    } catch (const boost::math::evaluation_error&) {
        return std::make_exception_ptr(EInvalidOp());
    } catch (const boost::math::rounding_error&) {
        return std::make_exception_ptr(EInvalidOp());
    } catch (...) {}
    return error;
}

std::u16string Standard(const Exception& error)
{
    std::u16string text = error.Message();
    if (!text.empty() && text.back() > u'.') text += u'.';
    return text;
}

std::u16string OfEventLoop(std::exception_ptr error)
{
    std::u16string text = FromUtf8(i18n::translate("Reports", "予期しないエラーが発生しました。"));
    try {
        if (error) std::rethrow_exception(AsProgramFault(error));
    } catch (const Exception& e) {
        return Standard(e);
    } catch (const std::exception& e) {
        const std::u16string detail = FromUtf8(e.what());
        if (!detail.empty()) text += u'\n' + detail;
    } catch (...) {}
    return text;
}

std::optional<std::u16string> OfCalculation(std::exception_ptr error)
{
    try {
        if (error) std::rethrow_exception(AsProgramFault(error));
    } catch (const std::exception& e) {
        return FromUtf8(e.what());
    } catch (const EConvertError&) {
        return FromUtf8(InvalidInput());
    } catch (...) {}
    return std::nullopt;
}

Report Of(Catching catching, std::exception_ptr error)
{
    if (catching == Catching::Handler)
        if (std::optional<std::u16string> shown = OfCalculation(error))
            return {true, std::move(*shown)};
    return {false, OfEventLoop(error)};
}

std::u16string OfStartUp(std::exception_ptr error)
{
    try {
        if (error) std::rethrow_exception(error);
    } catch (const Exception& e) {
        return Standard(e);
    } catch (const std::exception& e) {
        return FromUtf8(e.what());
    } catch (...) {}
    return Standard(Exception(u""));
}

}  // namespace reports
