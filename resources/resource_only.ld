/* Links ZvArrayRes.dll as resources alone: no code, no import or export tables. The base
   relocation section is kept (empty, as nothing needs relocating) so that the header does
   not say the relocations were stripped: a loader that finds the preferred address taken
   may then place the library elsewhere instead of refusing it. */
SECTIONS
{
  .rsrc __image_base__ + __section_alignment__ : { *(.rsrc) *(SORT(.rsrc$*)) }
  .reloc : { *(.reloc) }
  /DISCARD/ : { *(*) }
}
