/* The C interface of libcxcalc20.so, the calculation and utility library that the
 * program loads by name: cabinet extraction, path helpers, index sorts, shortcuts
 * and the older 75-slot nutrient arithmetic. Every function raises nothing, shows
 * nothing and allocates nothing the caller must free; results come back as status
 * values and through caller-owned variables and buffers. */
#ifndef CXCALC20_H
#define CXCALC20_H

#include <stdint.h>

#if defined(CXCALC20_BUILDING)
#define CXCALC20_API __attribute__((visibility("default")))
#else
#define CXCALC20_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* An array passes as a pointer to a pointer to this descriptor (the OLE Automation
 * array layout). The sorts read the data pointer and, to stay inside the caller's
 * memory, the element size and the element count of the one dimension. */
typedef struct CxArrayBound {
    uint32_t cElements;
    int32_t lLbound;
} CxArrayBound;

typedef struct CxArrayDesc {
    uint16_t cDims;       /* must be 1 */
    uint16_t fFeatures;   /* not read */
    uint32_t cbElements;  /* 2 for Integers, 4 for Longs, sizeof(char *) for texts */
    uint32_t cLocks;      /* not read */
    void *pvData;         /* the first element, whatever the lower bound */
    CxArrayBound rgsabound[1];
} CxArrayDesc;

/* Codes written through `code` by the cabinet functions, beside the cabinet decoder's
 * own codes 1 to 11. */
enum {
    CXCAB_ERR_OPEN = -9999,          /* the cabinet file could not be opened */
    CXCAB_ERR_NOT_CABINET = -9998,   /* the file is not a cabinet */
    CXCAB_ERR_UNSAFE_NAME = -9997,   /* an entry is absolute or climbs out of the target */
    CXCAB_ERR_PATH_TOO_LONG = -9996, /* target, or target plus an entry, over 255 bytes */
    CXCAB_ERR_LIST_TOO_LONG = -9995  /* the folder list does not fit its limits */
};

/* ---- Index sorts ------------------------------------------------------------
 * index: Integers (int16_t) that receive 0 .. count-1, sorted by their keys.
 * keys: texts (const char *, zero-terminated, NULL for the empty text) compared byte
 * by byte with A-Z folded to a-z, or Longs (int32_t) compared as signed values.
 * Returns 0; 9 when count is negative or larger than either array (nothing written);
 * 13 when a descriptor's element size does not fit. Elements past count are kept. */
CXCALC20_API int16_t QSortIdxStr(CxArrayDesc **index, CxArrayDesc **keys, int16_t count);
CXCALC20_API int16_t QSortIdxLong(CxArrayDesc **index, CxArrayDesc **keys, int16_t count);

/* ---- Cabinets -----------------------------------------------------------------
 * cabinet: the cabinet's path. target: the folder to extract into (a "/" is added
 * when it does not end in one). code: receives 0 or an error code. text: a buffer of
 * at least 256 bytes for the error text; at most 256 bytes are ever written.
 * A failure of the decoder writes its code's text, then ": " and what in the cabinet
 * made it fail where that is known ("Corrupt cabinet: 'a.cxc' is cut short: ..."),
 * and a line feed. Returns 0. */
CXCALC20_API int16_t CABExtract(const char *cabinet, const char *target, int16_t *code, char *text);

/* count: on entry the size of `list` in bytes when greater than 0, else 256 is
 * assumed; on return the number of folder parts. list: receives the folder parts
 * (as named in the cabinet, with their backslashes), each followed by ";". */
CXCALC20_API int16_t CABGetFolders(const char *cabinet, int16_t *count, char *list, int16_t *code,
                                   char *text);

/* ---- Paths ----------------------------------------------------------------------- */
/* Creates every folder level of path; the last part is taken for a file name unless
 * path ends in a separator. Failures are ignored. Returns 0. */
CXCALC20_API int16_t MkFolder(const char *path);
/* drive: at least 3 bytes; folder, name, ext: at least 256 bytes each; any may be
 * NULL. Returns 0. */
CXCALC20_API int16_t SplitPath(const char *path, char *drive, char *folder, char *name, char *ext);

/* ---- Shortcuts (desktop entries of type Link) ---------------------------------------
 * Return a COM-style result: 0 (S_OK) or 1 (S_FALSE) for success, a negative code
 * for failure. target receives at most 260 bytes, the empty text on failure. */
CXCALC20_API int32_t CreateLink(const char *target, const char *linkPath, const char *description);
CXCALC20_API int32_t ResolveLink(int32_t hwnd, const char *linkPath, char *target);

/* ---- 75-slot nutrient vectors ----------------------------------------------------
 * A vector is 75 consecutive floats owned by the caller; d and s may be the same.
 * basis: -3 per 100 g, -1 the source's own weight (slot 0), anything else unknown.
 * All return 0, CxSetNutrientValue 6 for a slot outside 0..74, and 5 for a missing
 * vector or result pointer. */
CXCALC20_API int16_t CxSetNutrientValue(float *vector, int16_t slot, float value);
CXCALC20_API int16_t CxGetNutrientValue(const float *vector, int16_t id, float *result, float amount,
                                        int16_t basis);
CXCALC20_API int16_t CxCompAdd(float *d, const float *s);
CXCALC20_API int16_t CxCompAddAmount(float *d, const float *s, float amount, int16_t basis);
/* frequency: a reference to a text (NULL, or a NULL text, is the empty text). */
CXCALC20_API int16_t CxCompAddAmount2(float *d, const float *s, float amount, int16_t basis,
                                      const char *const *frequency, float daysInMonth);
CXCALC20_API int16_t CxCompAddAmountWithRF(float *d, const float *s, float amount, int16_t basis,
                                           const float *retentionFactors);
CXCALC20_API int16_t CxCompAddRatio(float *d, const float *s, float ratio);
CXCALC20_API int16_t CxApplyYieldWeight(float *vector, float yieldWeight);
/* Every slot receives the 32 bits of value unchanged. */
CXCALC20_API int16_t CxFoodSetNutrients(float *vector, float value);
CXCALC20_API int16_t CxCompCalcAmount(float *d, const float *s, float amount, int16_t basis);
CXCALC20_API int16_t CxCompCalcAmountEx(float *d, const float *s, float amount, int16_t basis,
                                        const char *frequency, int16_t daysInMonth);
CXCALC20_API int16_t CalcAmountEx(float *d, const float *s, float amount, int16_t basis,
                                  const char *frequency, int16_t daysInMonth);
CXCALC20_API int16_t DivBy(float *vector, float divisor);
CXCALC20_API int16_t CxApplyMoistureFactor(float *vector, float moisture);

#ifdef __cplusplus
}
#endif

#endif
