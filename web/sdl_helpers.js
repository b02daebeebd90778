// SDL's audio and callbacks call two of emscripten's JavaScript helpers that only emscripten's
// own SDL port would pull in; linking this library (with mossgrove_sdl_helpers asked for) brings
// them. The first resumes the sound on the page's first touch, as browsers require.
mergeInto(LibraryManager.library, {
  mossgrove_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  mossgrove_sdl_helpers: function() {},
});
