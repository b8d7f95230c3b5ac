// ESLint's rules for the project's JavaScript: its recommended rules, which
// catch faults (names used but never defined, defined but never used,
// unreachable code, ...), and no rule of layout: the code keeps the house
// style by hand (.editorconfig: 2 spaces; single quotes, semicolons).
// Each file is told the names its surroundings give it.
import js from '@eslint/js';
import globals from 'globals';

// The build fills in a few files' @NAME@ marks (the service worker's file
// list); linted as a same-width empty array, so that the positions hold.
const filledIn = {
  preprocess: (text) => [text.replace(/@[A-Z_]+@/g, (mark) => '[' + ' '.repeat(mark.length - 2) + ']')],
  postprocess: (messages) => messages.flat(),
  supportsAutofix: false,
};

export default [
  { ignores: ['build*/**', 'out/**', '**/node_modules/**'] },
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'commonjs', globals: { ...globals.node } },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      // An argument a callback's signature gives but this one needs not,
      // and a caught error that is not looked at, keep their names.
      'no-unused-vars': ['error', { args: 'none', caughtErrors: 'none' }],
      // A failed try that only means "try the next one".
      'no-empty': ['error', { allowEmptyCatch: true }],
    },
  },
  // The browser run and the benchmark hand functions to the page, which
  // run there.
  {
    files: ['tests/browser/**/*.js', 'bench/**/*.js', 'tools/web/prerender.js'],
    languageOptions: { globals: { ...globals.browser } },
  },
  // Scripts of the page itself, whose top-level names the page's other
  // scripts use (inflateRaw, layout).
  {
    files: ['toolkit/web/*.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser } },
    rules: { 'no-unused-vars': ['error', { vars: 'local', args: 'none', caughtErrors: 'none' }] },
  },
  // The page's start reads the page's own decoder in where it needs it.
  {
    files: ['toolkit/web/start.js'],
    languageOptions: { globals: { inflateRaw: 'readonly' } },
  },
  // Emscripten's JavaScript libraries: what the program's own script defines.
  {
    files: ['toolkit/web/elements.js', 'toolkit/web/lms.js'],
    languageOptions: {
      globals: {
        mergeInto: 'readonly', LibraryManager: 'readonly', Module: 'readonly',
        HEAP32: 'readonly', UTF8ToString: 'readonly', lengthBytesUTF8: 'readonly', stringToUTF8: 'readonly',
        _malloc: 'readonly',
        // The libraries' own objects ($web, $lms), and the program's exported functions.
        web: 'readonly', lms: 'readonly', _web_clicked: 'readonly', _web_language_changed: 'readonly',
        _web_rest_of_start: 'readonly',
        // What the page around the program gives it.
        pageAssets: 'readonly', layout: 'readonly', pageStart: 'readonly',
      },
    },
  },
  {
    files: ['tools/web/service-worker.js'],
    processor: filledIn,
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
];
