#pragma once
// IPostProcessingControls: the controls of the windows that steer a post-processing run, as the document's link
// to the windows reads them on the GUI thread. The post-processing dock gives its optimizer, film type and grain
// panels, the selective painter's optimizer switch and its operator catalogue; the retouch window gives its
// clone stencils. A window gives what it holds and leaves the rest to the defaults: nothing set, no catalogue.
#include <QString>

#include "IPostProcessingEnvironment.h"
#include "SStencilData.h"

class CFilmTypes;

class IPostProcessingControls {
public:
    // The film type panel's choice as the pipeline reads it.
    struct SFilmLook {
        int index = 0;
        float intensity = 1.0f;
        float graining = 0.2f;
    };

    virtual ~IPostProcessingControls() = default;

    // The optimizer panel's state, and an optimum pushed onto its slider.
    virtual IPostProcessingEnvironment::OptimizerState ControlsOptimizerState() const { return {}; }
    virtual void ControlsShowOptimizerEstimate(IPostProcessingEnvironment::Optimizer, float) {}
    // The film type panel's choice and its table of film types (fixed once the window is built).
    virtual SFilmLook ControlsFilmLook() const { return {}; }
    virtual const CFilmTypes* ControlsFilmTypes() const { return nullptr; }
    // The grain panels.
    virtual IPostProcessingEnvironment::GrainState ControlsGrainState() const { return {}; }
    // The selective painter's optimizer switch: the painting before the optimizer's final pass.
    virtual bool ControlsPainterOptimizerOn() const { return false; }
    // The operator catalogue (fixed once the window is built): whether there is one, and whether it offers a
    // kernel; a preset's operators outside it are left out.
    virtual bool ControlsHaveCatalogue() const { return false; }
    virtual bool ControlsKernelInCatalogue(const QString&) const { return false; }
    // The retouch window's clone stencils, packed.
    virtual SStencilRawData ControlsStencils() const { return {}; }
};
