/*
 * Evaluates text on a copy of one shared parser, so whatever is defined on that parser beforehand
 * is known to later expressions.
 */
#include "framework/helpers/ExpressionHelper.h"

#include "engine/core/Log.h"

namespace paddock {

mu::Parser& ExpressionHelper::SharedParser() {
    static mu::Parser parser;
    return parser;
}

std::unique_ptr<mu::Parser> ExpressionHelper::TryEvaluate(const std::string& expression) {
    try {
        // The copy keeps SetExpr from replacing the expression held by the shared parser.
        auto parsed = std::make_unique<mu::Parser>(SharedParser());
        parsed->SetExpr(expression);
        parsed->Eval(); // The text is only parsed when it is first evaluated.
        return parsed;
    } catch (const mu::ParserError& error) {
        Log::Error("{}", expression);
        Log::Error("{}", error.GetMsg());
        return nullptr;
    }
}

} // namespace paddock
